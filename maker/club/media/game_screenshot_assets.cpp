/*
 * Keeps a game's stored screenshots up to date with the list of current archives.
 * LoadScreenshotZipFile compares the version in the listed name with the one on disk and, if the
 * listed one is higher, starts a routine that asks the service for an address, downloads the
 * archive, extracts it and then deletes the other versions. Readers go to the disk each time, so
 * they need no notice of a finished fetch.
 */
#include "maker/club/media/game_screenshot_assets.hpp"

#include "engine/core/log.hpp"
#include "maker/club/media/catalogue_text.hpp"
#include "maker/club/media/media_paths.hpp"

namespace quillora::subscription {
namespace {

using Loader = SubscriptionAssetLoader;

std::vector<std::string> NamesOfGame(std::vector<std::string> names, int id) {
    // The underscore belongs to the prefix, so game 1 does not pick up "12_3".
    std::erase_if(names, [prefix = fmt::format("{}_", id)](const auto& name) { return !name.starts_with(prefix); });
    return names;
}

engine::Task<bool> FetchArchive(GameScreenshotAssets store, std::string name) {
    auto question = Loader::FetchOrWarn(store.FormZipFileGetRequestURL(name),
                                        "[SCREENSHOT ASSETS] Game screenshot GET method failed from url:");
    const std::optional<std::string> body = co_await question;
    const auto answer = engine::ParseRecord<GameZipGETResponse>(body.value_or(""));
    // FetchOrWarn is given its own warning for a failed request, so this one is kept for an answer
    // that came but could not be parsed.
    if (body && !answer) {
        engine::Log::Warning("[SCREENSHOT ASSETS] The answer about '{}' could not be read.", name);
    }
    if (!answer || !answer->success || IsBlank(answer->url)) {
        co_return false;
    }
    auto fetch =
        Loader::FetchOrWarn(answer->url, "[SCREENSHOT ASSETS] Failed downloading games screenshot zip file from");
    std::optional<std::string> archive = co_await fetch;
    if (!archive) {
        co_return false;
    }
    auto extraction = Loader::ExtractMediaFromMemoryStream(name, store.ScreenshotsPath, std::move(*archive));
    const std::optional<std::string> folder = co_await extraction;
    co_return folder.has_value();
}

// The store and the game are taken by value because the routine can outlive the call that started
// it.
engine::Routine ReplaceScreenshots(GameScreenshotAssets store, SharedGame game, std::string name) {
    game->SetScreenshotZipLoading(true);
    auto fetch = FetchArchive(store, name);
    const bool fetched = co_await fetch;
    // Old folders go only after a successful extraction, so a failed fetch deletes none of them.
    if (fetched) {
        store.DeleteOldZipVersions(game->id);
    }
    game->SetScreenshotZipLoading(false);
}

} // namespace

std::string GameZipGETResponse::ToString() const {
    return fmt::format("Success: {}, URL: {}, Duration: {}", success ? "True" : "False", url, duration);
}

std::vector<std::string> GameScreenshotAssets::GetScreenshotAssetPaths(const GamesTabGame& game) const {
    std::vector<std::string> paths;
    // The newest stored version is shown even if the list names a later one, so a game keeps its
    // pictures while the replacement loads.
    if (const std::string saved = GetSavedZipData(game.id); !saved.empty()) {
        for (const std::string& file : media_paths::FilesIn(ScreenshotsZipPath(saved))) {
            paths.push_back(ScreenshotsZipPath(saved) + "/" + file);
        }
    }
    return paths;
}

void GameScreenshotAssets::LoadScreenshotZipFile(const SharedGame& game) const {
    const std::string name = GetDownloadedZipData(game->id);
    const std::optional<int> current = GetZipDataVersion(name);
    const std::optional<int> saved = GetZipDataVersion(GetSavedZipData(game->id));
    // With "12_3" stored and "12_4" listed, the fetch starts. A game with nothing stored has
    // version -1, so a listed version from 0 up is fetched. A version that is no number stops the
    // fetch, and the flag prevents a second one while the first runs.
    if (!game->ScreenshotZipLoading() && current && saved && *saved < *current) {
        engine::StartAsync(ReplaceScreenshots(*this, game, name));
    }
}

std::string GameScreenshotAssets::GetDownloadedZipData(int id) const {
    const std::vector<std::string> names = NamesOfGame(gameScreenshotData, id);
    return names.empty() ? "" : names.front();
}

std::string GameScreenshotAssets::GetSavedZipData(int id) const {
    const std::vector<std::string> names = NamesOfGame(media_paths::FilledFoldersIn(ScreenshotsPath), id);
    // Versions are compared as numbers, so "12_10" beats "12_9", which an order by name would
    // reverse. A name without a readable number ranks lowest.
    return names.empty() ? "" : *std::ranges::max_element(names, {}, GetZipDataVersion);
}

std::optional<int> GameScreenshotAssets::GetZipDataVersion(std::string_view name) {
    const std::vector<std::string> parts = engine::Split(name, "_");
    return parts.size() == 2 ? engine::ParseInt(parts[1]) : media_paths::NO_VERSION;
}

std::string GameScreenshotAssets::FormZipFileGetRequestURL(const std::string& name) const {
    return urlGeneratorLink + "?method=screenshots&file=" + name;
}

void GameScreenshotAssets::DeleteOldZipVersions(int id) const {
    // If nothing counts as saved, this is empty and every folder of the game is deleted.
    const std::string newest = GetSavedZipData(id);
    for (const std::string& name : NamesOfGame(media_paths::FoldersIn(ScreenshotsPath), id)) {
        if (name != newest) {
            media_paths::DeleteFolder(ScreenshotsZipPath(name));
        }
    }
}

} // namespace quillora::subscription
