#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/time/routine.hpp"
#include "maker/club/media/game_screenshot_assets.hpp"
#include "maker/club/media/quill_club_tab_assets.hpp"

namespace quillora::subscription {

class GamesTabAssets;
struct SubscriptionData;

/// The store of the club's downloaded media: it decides what to fetch, keep and delete, and holds the records that the
/// Games tab and the club tab read.
class SubscriptionAssets {
public:
    static constexpr std::string_view SUBSCRIPTION_FILES_FOLDER_NAME = "subscription";
    static constexpr std::string_view GAMES_TAB_FOLDER_NAME = "games";
    static constexpr std::string_view QUILLCLUB_TAB_FOLDER_NAME = "quillclub";
    static constexpr std::string_view GAME_SCREENSHOTS_FOLDER_NAME = "screenshots";
    static constexpr std::string_view GAMES_CONFIG_FILE_NAME = "config.json";

    /// A folder of the store, in the app's own data folder.
    static std::string SubscriptionFilesPath(std::string_view folder = {});
    static std::string GamesPath();
    static std::string QuillclubPath();
    static std::string GameScreenshotsPath();

    static void AutoInit() { EnsureRootDirsExist(); }
    /// Starts to bring the store up to date with a configuration.
    static void Init(const SubscriptionData& data);

    /// None until a catalogue has been read.
    static std::shared_ptr<GamesTabAssets> GamesTab();
    /// None before `Init`.
    static const QuillClubTabAssets* QuillClubTab();
    static bool IsMediaFileDownloadInProgress(const std::string& name);

    // Names carry their version ("top_3.png"), and are the only record of what is stored.
    /// The last step of an address's or a file's path. An address's escapes are decoded.
    static std::string GetFileNameFromLink(std::string_view link);
    /// The first number between the name's underscores.
    static int GetFileVersion(std::string_view name);
    static std::string GetFileNameWithoutVersion(std::string_view name);
    static int GetHighestLocalFileVersion(const std::string& folder, std::string_view fileName);
    /// Folders without any file do not count.
    static int GetHighestLocalDirectoryVersion(const std::string& folder);
    /// Where the newest stored copy of a link's file is. With none stored, the path names no file.
    static std::string GetHighestVersionFilePath(std::string_view link, const std::string& folder);
    static void DeleteAllDirsExcept(const std::string& keptPath, const std::string& folder);

private:
    static void EnsureRootDirsExist();
    static engine::Routine TryLoadGamesTabAssetsAsync(std::string url);
    static void LoadFirstFoundGamesTabConfig();
    static bool ParseGamesTabConfig(const std::string& folder);
    static void TryLoadQuillclubTabAssets();

    /// The catalogue archives being downloaded.
    static inline std::set<std::string> downloadingMedia;
    /// None until a catalogue has been read.
    static inline std::shared_ptr<GamesTabAssets> gamesTab;
    static inline std::optional<QuillClubTabAssets> quillclubTab;
    static inline subscription::GameScreenshotAssets gameScreenshotAssets;
};

} // namespace quillora::subscription
