#pragma once

#include <memory>
#include <string>

#include "engine/time/routine.hpp"

namespace quillora::subscription {

class GamesTabAssets;
struct QuillClubTabAssets;
struct SubscriptionData;

/// The store of the club's downloaded media: it decides what to fetch, keep and delete, and holds the records that the
/// Games tab and the club tab read.
class SubscriptionAssets {
public:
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

private:
    static void EnsureRootDirsExist();
    static engine::Routine TryLoadGamesTabAssetsAsync(std::string url);
    static void LoadFirstFoundGamesTabConfig();
    static bool ParseGamesTabConfig(const std::string& folder);
    static void TryLoadQuillclubTabAssets();
};

} // namespace quillora::subscription
