/*
 * Puts files in place before the app starts: settings go in as raw text, a save as an object whose
 * "pairs" array holds one k/v object per text.
 */
#include "tests/play/setup.hpp"

#include "engine/core/paths.hpp"
#include "engine/storage/json.hpp"

namespace test {

using engine::Json;

void WriteSettings(std::string_view json) {
    WriteFile(engine::paths::Config("settings.json"), json);
}

void SeedSave(const engine::NamedTexts& pairs) {
    Json list = Json::Array();
    for (const auto& [key, value] : pairs) {
        list.Push(Json::Object({{"k", key}, {"v", value}}));
    }
    WriteSavedFile("saved_data.json", Json::Object({{"pairs", list}}).Dump());
}

} // namespace test
