/*
 * Builds path strings from the executable's place, the environment and one shared program name,
 * and creates no folders. The user folders are worked out afresh at each call, so the name must be
 * set before the first of them is asked for.
 */
#include "engine/core/paths.hpp"

#include <cstdlib>
#include <filesystem>

namespace engine::paths {
namespace {

namespace fs = std::filesystem;

std::string& ProgramName() {
    static std::string name = "program";
    return name;
}

std::string Inside(const fs::path& folder, std::string_view relative) {
    // Appending text keeps a `relative` that starts with a slash below the folder; the `/` of
    // `fs::path` would drop the folder.
    return relative.empty() ? folder.string() : folder.string().append("/").append(relative);
}

fs::path UserFolder(const char* variable, const char* belowHome) {
    // A value that is empty or not absolute counts as unset.
    if (const char* value = std::getenv(variable); value && *value == '/') {
        return fs::path(value) / ProgramName();
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / ProgramName();
}

} // namespace

void SetProgramName(std::string_view name) {
    ProgramName() = name;
}

std::string Content(std::string_view relative) {
    // Resolved once: /opt/game/bin/game gives /opt/game/content.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return Inside(folder, relative);
}

std::string Data(std::string_view relative) {
    return Inside(UserFolder("XDG_DATA_HOME", ".local/share"), relative);
}

std::string Files(std::string_view relative) {
    return Inside(Data("files"), relative);
}

std::string Config(std::string_view relative) {
    return Inside(UserFolder("XDG_CONFIG_HOME", ".config"), relative);
}

} // namespace engine::paths
