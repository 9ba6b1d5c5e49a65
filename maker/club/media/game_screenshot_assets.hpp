#pragma once

#include "maker/club/media/games_tab_game.hpp"

namespace quillora::subscription {

/// The address service's answer about one archive.
struct GameZipGETResponse {
    bool success = false;
    std::string url;
    /// Carried, and shown only in the text form.
    int duration = 0;

    ENGINE_RECORD(success, url, duration)

    std::string ToString() const;
};

/// Keeps each game's screenshots in a folder named after their archive, "<id>_<version>". It is a plain value: all
/// that it knows beyond the configuration is on the disk.
struct GameScreenshotAssets {
    std::string ScreenshotsPath;
    /// The service that hands out the archives' addresses.
    std::string urlGeneratorLink;
    /// The names of the current archives.
    std::vector<std::string> gameScreenshotData;

    /// In the order of their names.
    std::vector<std::string> GetScreenshotAssetPaths(const GamesTabGame& game) const;
    /// Fetches the game's archive if it is newer than the stored one. The game's flag is set meanwhile.
    void LoadScreenshotZipFile(const SharedGame& game) const;

    // Both are empty if there is none.
    std::string GetDownloadedZipData(int id) const;
    std::string GetSavedZipData(int id) const;
    /// -1 for a name that is not in two parts; none if its second part is no number.
    static std::optional<int> GetZipDataVersion(std::string_view name);
    std::string ScreenshotsZipPath(const std::string& name) const { return ScreenshotsPath + "/" + name; }
    std::string FormZipFileGetRequestURL(const std::string& name) const;
    void DeleteOldZipVersions(int id) const;
};

} // namespace quillora::subscription
