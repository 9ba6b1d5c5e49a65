#include "tests/play/setup.hpp"

#include "engine/core/paths.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json.hpp"

namespace test {

using engine::Files;
using engine::Json;

void WriteSettings(std::string_view json) {
    Files::CreateFolder(engine::paths::Config());
    Files::Write(engine::paths::Config("settings.json"), json);
}

void WriteSavedFile(std::string_view name, std::string_view bytes) {
    Files::CreateFolder(engine::paths::Files());
    Files::Write(engine::paths::Files(name), bytes);
}

std::string ReadSavedFile(std::string_view name) {
    return Files::Read(engine::paths::Files(name)).value_or("");
}

void SeedSave(const engine::NamedTexts& pairs) {
    Json list = Json::Array();
    for (const auto& [key, value] : pairs) {
        list.Push(Json::Object({{"k", key}, {"v", value}}));
    }
    WriteSavedFile("saved_data.json", Json::Object({{"pairs", list}}).Dump());
}

} // namespace test
