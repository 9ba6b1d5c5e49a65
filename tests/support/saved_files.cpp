/*
 * Lets tests plant files for the app to find and read back what it saved.
 */
#include "tests/support/saved_files.hpp"

#include <filesystem>

#include "engine/core/paths.hpp"
#include "engine/core/workers.hpp"
#include "engine/storage/files.hpp"

namespace test {

using engine::Files;

void WriteFile(const std::string& path, std::string_view bytes) {
    std::string error;
    // The write is tried only once the folder exists, and the error holds the reason of whichever
    // call failed.
    if (!Files::CreateFolder(std::filesystem::path(path).parent_path(), &error) || !Files::Write(path, bytes, &error)) {
        throw std::runtime_error(error);
    }
}

void WriteSavedFile(std::string_view name, std::string_view bytes) {
    WriteFile(engine::paths::Files(name), bytes);
}

std::string ReadSavedFile(std::string_view name, std::string_view ifMissing) {
    // Without the wait, a save still queued on a worker could be missed.
    engine::Workers::WaitUntilIdle();
    return Files::Read(engine::paths::Files(name)).value_or(std::string(ifMissing));
}

} // namespace test
