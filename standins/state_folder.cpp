#include "standins/state_folder.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/storage/files.hpp"

#include <filesystem>

namespace standins {
namespace {

using engine::Files;

constexpr std::string_view FOLDER = "stand_ins";
constexpr std::uintmax_t JOURNAL_BYTES = 512 * 1024;

} // namespace

std::string StatePath(std::string_view fileName) {
    return engine::paths::Data(fmt::format("{}/{}", FOLDER, fileName));
}

engine::Json LoadState(std::string_view fileName) {
    return engine::Json::Parse(Files::Read(StatePath(fileName)).value_or("")).value_or(engine::Json());
}

void SaveState(std::string_view fileName, const engine::Json& state) {
    std::string error;
    if (!Files::CreateFolder(engine::paths::Data(FOLDER), &error) ||
        !Files::Replace(StatePath(fileName), state.Dump(1), &error, engine::FileAccess::OwnerOnly)) {
        engine::Log::Error("A stand-in cannot keep its state: {}", error);
    }
}

void AppendToJournal(std::string_view fileName, const engine::Json& entry) {
    const std::string path = StatePath(fileName);
    // For a missing file the size comes back as the largest possible number, so `missing` must be
    // checked too. The size is tested before the entry is added, so a journal can pass the limit
    // by one entry.
    if (std::error_code missing; std::filesystem::file_size(path, missing) >= JOURNAL_BYTES && !missing) {
        Files::Rename(path, path + ".old");
    }
    std::string error;
    // A new journal is first created empty, because that is the step that sets its access.
    const bool isOpen = Files::Exists(path) || (Files::CreateFolder(engine::paths::Data(FOLDER), &error) &&
                                                Files::Replace(path, "", &error, engine::FileAccess::OwnerOnly));
    if (!isOpen || !Files::Append(path, entry.Dump() + "\n", &error)) {
        engine::Log::Error("A stand-in cannot keep its journal: {}", error);
    }
}

} // namespace standins
