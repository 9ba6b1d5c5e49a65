#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// The names of the club's stored media. A name carries its version ("top_3.png"), and is the only record of what is
/// stored. Names come from the server, so they are checked before they are joined to a folder. Nothing here throws.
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
void DeleteAllDirsExcept(const std::string& keptPath, const std::string& folder);

/// The last step of an address's or a file's path. An address's escapes are decoded.
std::string GetFileNameFromLink(std::string_view link);
/// The first number between the name's underscores.
int GetFileVersion(std::string_view name);
std::string GetFileNameWithoutVersion(std::string_view name);
std::string WithVersion(std::string_view name, int version);
int GetHighestLocalFileVersion(const std::string& folder, std::string_view fileName);
/// Folders without any file do not count.
int GetHighestLocalDirectoryVersion(const std::string& folder);
/// Where the newest stored copy of a link's file is. With none stored, the path names no file.
std::string GetHighestVersionFilePath(std::string_view link, const std::string& folder);

} // namespace quillora::subscription::media_paths
