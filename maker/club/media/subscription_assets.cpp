/*
 * Brings the stored media up to date with the configuration and publishes the results. `Init`
 * starts two paths: the games catalogue comes as one versioned archive, unpacked to a folder of
 * its own, while the club tab's banners are single versioned files. Both compare the version in
 * the server's name with the highest one on disk and download only if the server's is higher.
 * `GamesTab` and `QuillClubTab` give null until their part has been loaded.
 */
#include "maker/club/media/subscription_assets.hpp"

#include <set>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/storage/file_name.hpp"
#include "engine/storage/files.hpp"
#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/media/catalogue_text.hpp"
#include "maker/club/media/games_tab_assets.hpp"
#include "maker/club/media/media_paths.hpp"
#include "maker/club/media/quill_club_tab_assets.hpp"

namespace quillora::subscription {
namespace {

using engine::Files;
using engine::Log;
using Loader = SubscriptionAssetLoader;
using namespace media_paths;

void WarnOfName(std::string_view name) {
    Log::Warning("[SUBSCRIPTION ASSETS] '{}' is no plain file name. Skipping...", name);
}

// Takes the banners for the present screen only, each in both variants, and drops the empty links
// of variants that are not set.
std::vector<std::string> BannerLinks(const QuillClubTabAssets& tab) {
    std::vector<std::string> links;
    for (const auto* banner : {&tab.TopBanner(), &tab.MidBanner(), &tab.BenefitsBanner()}) {
        links.insert(links.end(), {banner->default_asset, banner->subscribed_asset});
    }
    std::erase(links, "");
    return links;
}

} // namespace

std::string SubscriptionAssets::SubscriptionFilesPath(std::string_view folder) {
    return engine::paths::Files(fmt::format("{}/{}", SUBSCRIPTION_FILES_FOLDER_NAME, folder));
}

std::string SubscriptionAssets::GamesPath() {
    return SubscriptionFilesPath(GAMES_TAB_FOLDER_NAME);
}

std::string SubscriptionAssets::QuillclubPath() {
    return SubscriptionFilesPath(QUILLCLUB_TAB_FOLDER_NAME);
}

std::string SubscriptionAssets::GameScreenshotsPath() {
    return SubscriptionFilesPath(GAME_SCREENSHOTS_FOLDER_NAME);
}

// The order matters: `gameScreenshotAssets` is handed to each catalogue that is parsed, so it is
// set before the loading starts, and `quillclubTab` must be filled before
// `TryLoadQuillclubTabAssets` reads it. With loading disabled, whatever was loaded earlier stays.
void SubscriptionAssets::Init(const SubscriptionData& data) {
    // The applied record, so that the console's switch counts.
    if (SubscriptionDataConfig::appInfo && SubscriptionDataConfig::appInfo->asset_loading_disabled) {
        return Log::Info("[SUBSCRIPTION ASSETS] Asset loading disabled. Aborting...");
    }
    gameScreenshotAssets = {GameScreenshotsPath(), data.R2_url_endpoint, data.screenshot_files};
    engine::StartAsync(TryLoadGamesTabAssetsAsync(data.media_files.app_assets));
    engine::FromJson(data.quillclub_main_page, quillclubTab.emplace());
    TryLoadQuillclubTabAssets();
}

std::shared_ptr<GamesTabAssets> SubscriptionAssets::GamesTab() {
    return gamesTab;
}

// Points into the stored value, which `Init` replaces, so do not keep the pointer across a new
// `Init`.
const QuillClubTabAssets* SubscriptionAssets::QuillClubTab() {
    return quillclubTab ? &*quillclubTab : nullptr;
}

bool SubscriptionAssets::IsMediaFileDownloadInProgress(const std::string& name) {
    return downloadingMedia.contains(name);
}

void SubscriptionAssets::EnsureRootDirsExist() {
    for (const std::string& folder : {GamesPath(), QuillclubPath(), GameScreenshotsPath()}) {
        Files::CreateFolder(folder);
    }
}

// Without a usable link, or with nothing newer on the server, the stored catalogue is loaded
// instead. Otherwise the archive is fetched, unpacked and parsed.
engine::Routine SubscriptionAssets::TryLoadGamesTabAssetsAsync(std::string url) {
    if (IsBlank(url)) {
        Log::Info("[SUBSCRIPTION ASSETS] Provided media file url is invalid. Aborting...");
        co_return LoadFirstFoundGamesTabConfig();
    }
    const std::string name = url.substr(url.rfind('/') + 1);
    if (Loader::GetPathForMediaExtraction(name, GamesPath()).empty()) {
        WarnOfName(name);
        co_return LoadFirstFoundGamesTabConfig();
    }
    // With "games_7" stored, "games_8.zip" is fetched because 7 is less than 8, and "games_7.zip"
    // is not. With nothing stored, even a name without a version counts as newer.
    if (const int local = GetHighestLocalDirectoryVersion(GamesPath()); local >= GetFileVersion(name)) {
        Log::Info("[SUBSCRIPTION ASSETS] Local media file is up to date. Local version: {}, server version: {}. "
                  "Aborting download...",
                  local, GetFileVersion(name));
        co_return LoadFirstFoundGamesTabConfig();
    }
    // Another run is already fetching this archive and will publish it, so this one ends without
    // loading anything.
    if (!downloadingMedia.insert(name).second) {
        co_return;
    }
    auto fetch = Loader::FetchOrWarn(url, "[SUBSCRIPTION ASSETS] Failed downloading media file from url:");
    std::optional<std::string> archive = co_await fetch;
    std::optional<std::string> folder;
    if (archive) {
        auto extraction = Loader::ExtractMediaFromMemoryStream(name, GamesPath(), std::move(*archive));
        folder = co_await extraction;
    }
    // Done whether or not the archive arrived, so that a later `Init` can try the same name again.
    downloadingMedia.erase(name);
    // The older versions are deleted only after the new catalogue has been parsed. Until then they
    // remain for `LoadFirstFoundGamesTabConfig` to fall back on.
    if (folder && ParseGamesTabConfig(*folder)) {
        DeleteAllDirsExcept(*folder, GamesPath());
    }
}

void SubscriptionAssets::LoadFirstFoundGamesTabConfig() {
    std::vector<std::string> stored = FilledFoldersIn(GamesPath());
    if (stored.empty()) {
        Log::Info("[SUBSCRIPTION ASSETS] No cached subscription assets exist. Cached config was not loaded...");
    }
    // Sorts by number, highest first, because names sort differently: "games_10", "games_2",
    // "games_9" becomes 10, 9, 2. If the newest folder does not parse, the next one is tried.
    std::ranges::stable_sort(stored, std::greater{}, GetFileVersion);
    for (const std::string& name : stored) {
        if (ParseGamesTabConfig(GamesPath() + "/" + name)) {
            return;
        }
    }
}

// A missing file is read as empty text. If no catalogue comes out of it, the one loaded before
// stays in place.
bool SubscriptionAssets::ParseGamesTabConfig(const std::string& folder) {
    const std::string text = Files::Read(fmt::format("{}/{}", folder, GAMES_CONFIG_FILE_NAME)).value_or("");
    const auto parsed = GamesTabAssets::ManualConstructor(folder, text, gameScreenshotAssets);
    gamesTab = parsed ? parsed : gamesTab;
    return parsed != nullptr;
}

// Works in three passes: decide what to keep and what to fetch, delete the rest, then start the
// downloads. If the link names "banner_5.png" and "banner_4.png" is stored, the new name is kept
// and wanted, and the old file is deleted.
void SubscriptionAssets::TryLoadQuillclubTabAssets() {
    std::set<std::string> kept;
    std::vector<std::string> wanted;
    for (const std::string& link : BannerLinks(*quillclubTab)) {
        const std::string name = GetFileNameFromLink(link);
        if (!engine::IsPlainFileName(name)) {
            WarnOfName(name);
        } else if (const int local = GetHighestLocalFileVersion(QuillclubPath(), name); local < GetFileVersion(name)) {
            kept.insert(name);
            wanted.push_back(link);
        } else {
            // The stored copy may have a higher version than the link, so its own name is kept,
            // not the link's.
            kept.insert(WithVersion(name, local));
        }
    }
    // The downloads start afterwards, as their unfinished files lie in this folder too.
    for (const std::string& name : FilesIn(QuillclubPath())) {
        if (!kept.contains(name)) {
            Files::Remove(QuillclubPath() + "/" + name);
        }
    }
    for (const std::string& link : wanted) {
        Loader::PreloadAsset(link, QuillclubPath());
    }
}

} // namespace quillora::subscription
