/*
 * Lists, names and deletes the stored media, and works out versions from file names. A version is
 * the first number between underscores in a name, so the same helpers can compare a server's link
 * with what lies on disk. The `SubscriptionAssets` functions at the end build on the path helpers
 * above them and hold no state: each call reads the folder again.
 */
#include "maker/club/media/media_paths.hpp"

#include "maker/club/media/subscription_assets.hpp"

#include <filesystem>
#include <fmt/format.h>

#include "engine/core/strings.hpp"
#include "engine/net/url.hpp"
#include "engine/storage/file_name.hpp"

namespace quillora::subscription::media_paths {
namespace {

namespace fs = std::filesystem;

// The overloads with an error code keep this from throwing on file system errors: a missing folder
// ends the loop at once, and an error on the way keeps the names found so far. An entry whose kind
// cannot be read counts as a file.
std::vector<std::string> NamesIn(const std::string& folder, bool wantsFolders) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (std::error_code ignored; entry->is_directory(ignored) == wantsFolders) {
            names.push_back(entry->path().filename());
        }
    }
    // A directory is walked in no set order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

/// A reset of the saved data takes the files and leaves their folders, which must not pass for a stored version.
bool HoldsAFile(const std::string& folder) {
    // Goes down through the subfolders and stops at the first file it meets.
    return !FilesIn(folder).empty() ||
           std::ranges::any_of(FoldersIn(folder), [&](const auto& name) { return HoldsAFile(folder + "/" + name); });
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is
// returned.
std::string_view LastStep(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// "icon_12.png" becomes "icon_.png" and then "icon_", which is equal for each version of that
// picture.
std::string BaseName(std::string_view name) {
    return WithoutExtension(SubscriptionAssets::GetFileNameWithoutVersion(name));
}

} // namespace

// The ".." steps are resolved in the text before the comparison. The root ends in a slash so that
// a sibling with a longer name fails: "../media2/x" in "/a/media" becomes "/a/media2/x", which
// does not start with "/a/media/". A null character is refused because system calls would end the
// path there.
std::string PathInside(const std::string& folder, const std::string& relative) {
    const std::string path = (fs::path(folder) / relative).lexically_normal();
    const std::string root = (fs::path(folder) / "").lexically_normal();
    return path.starts_with(root) && relative.find('\0') == std::string::npos ? path : "";
}

std::string WithoutExtension(std::string_view name) {
    return std::string(name.substr(0, name.rfind('.')));
}

std::vector<std::string> FilesIn(const std::string& folder) {
    return NamesIn(folder, false);
}

std::vector<std::string> FoldersIn(const std::string& folder) {
    return NamesIn(folder, true);
}

std::vector<std::string> FilledFoldersIn(const std::string& folder) {
    std::vector<std::string> names = FoldersIn(folder);
    std::erase_if(names, [&](const std::string& name) { return !HoldsAFile(folder + "/" + name); });
    return names;
}

// A path that does not exist is no error, and a failed deletion goes unreported.
void DeleteFolder(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// "icon_12.png" with version 15 gives "icon_15.png".
std::string WithVersion(std::string_view name, int version) {
    return engine::ReplaceAll(name, std::to_string(SubscriptionAssets::GetFileVersion(name)), std::to_string(version));
}

} // namespace quillora::subscription::media_paths

namespace quillora::subscription {

// The paths are compared as text, so `keptPath` must be spelt as the folder, one slash and the
// name. Files that lie directly in the folder stay.
void SubscriptionAssets::DeleteAllDirsExcept(const std::string& keptPath, const std::string& folder) {
    for (const std::string& name : media_paths::FoldersIn(folder)) {
        if (const std::string path = fmt::format("{}/{}", folder, name); path != keptPath) {
            media_paths::DeleteFolder(path);
        }
    }
}

// For a link that parses, only the path counts, so a query is dropped. Unescaping comes last and
// may bring a slash into the name, which is why `GetFilePath` and `GetHighestVersionFilePath` test
// the result before joining it to a folder.
std::string SubscriptionAssets::GetFileNameFromLink(std::string_view link) {
    const std::optional<engine::Url> url = engine::Url::Parse(link);
    return url ? engine::UnescapeUrlData(media_paths::LastStep(url->path)) : std::string(media_paths::LastStep(link));
}

// The first number wins: "icon_12_3.png" gives 12. Folders and the extension are cut off first, so
// digits in them do not count.
int SubscriptionAssets::GetFileVersion(std::string_view name) {
    for (const std::string& part : engine::Split(media_paths::WithoutExtension(media_paths::LastStep(name)), "_")) {
        if (const int number = engine::ParseInt(part).value_or(media_paths::NO_VERSION);
            number != media_paths::NO_VERSION) {
            return number;
        }
    }
    return media_paths::NO_VERSION;
}

std::string SubscriptionAssets::GetFileNameWithoutVersion(std::string_view name) {
    return engine::ReplaceAll(name, std::to_string(GetFileVersion(name)), "");
}

// `NOTHING_STORED` is below `NO_VERSION`, so a server name without a version is still newer than
// an empty folder, but not newer than a stored copy without a version.
int SubscriptionAssets::GetHighestLocalFileVersion(const std::string& folder, std::string_view fileName) {
    int highest = media_paths::NOTHING_STORED;
    for (const std::string& stored : media_paths::FilesIn(folder)) {
        if (media_paths::BaseName(stored) == media_paths::BaseName(fileName)) {
            highest = std::max(highest, GetFileVersion(stored));
        }
    }
    return highest;
}

int SubscriptionAssets::GetHighestLocalDirectoryVersion(const std::string& folder) {
    int highest = media_paths::NOTHING_STORED;
    for (const std::string& stored : media_paths::FilledFoldersIn(folder)) {
        highest = std::max(highest, GetFileVersion(stored));
    }
    return highest;
}

// For a link ending in "banner_5.png" while "banner_4.png" is the highest copy stored, this gives
// the path of "banner_4.png".
std::string SubscriptionAssets::GetHighestVersionFilePath(std::string_view link, const std::string& folder) {
    const std::string name = GetFileNameFromLink(link);
    return engine::IsPlainFileName(name)
               ? folder + "/" + media_paths::WithVersion(name, GetHighestLocalFileVersion(folder, name))
               : "";
}

} // namespace quillora::subscription
