#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// The folders and names of the club's stored media. Names come from the server, so they are checked before they are
/// joined to a folder. Nothing here throws.
namespace quillora::subscription::media_paths {

/// The version of a name that has none.
inline constexpr int NO_VERSION = -1;
/// The highest version where nothing is stored.
inline constexpr int NOTHING_STORED = std::numeric_limits<int>::min();

/// Empty unless `relative` stays inside the folder.
std::string PathInside(const std::string& folder, const std::string& relative);
std::string WithoutExtension(std::string_view name);

// These give names, sorted; none for a missing folder.
std::vector<std::string> FilesIn(const std::string& folder);
std::vector<std::string> FoldersIn(const std::string& folder);
/// Those with a file somewhere inside. A reset of the saved data deletes the files and leaves their folders.
std::vector<std::string> FilledFoldersIn(const std::string& folder);
void DeleteFolder(const std::string& path);

std::string WithVersion(std::string_view name, int version);

} // namespace quillora::subscription::media_paths
