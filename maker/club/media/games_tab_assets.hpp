#pragma once

#include <map>
#include <set>

#include "maker/club/media/game_screenshot_assets.hpp"

namespace quillora::subscription {

/// The id lists of the catalogue's groups, as its "config.json" has them.
struct GamesTabLists {
    std::vector<int> all_quillclub_games_short, all_quillclub_games_full;
    std::vector<int> top_games_short, top_games_full;
    std::vector<int> new_games_short, new_games_full;
    std::vector<int> recommended_for_you_short, recommended_for_you_full;
    std::vector<int> new_content;

    ENGINE_RECORD(all_quillclub_games_short, all_quillclub_games_full, top_games_short, top_games_full, new_games_short,
                  new_games_full, recommended_for_you_short, recommended_for_you_full, new_content)
};

/// The catalogue of the maker's games. It loads each picture once, for as long as some page holds it.
class GamesTabAssets : public std::enable_shared_from_this<GamesTabAssets>, public GamesTabLists {
public:
    struct Picture {
        SharedGame game;
        GamesTabAssetType type;
    };
    /// The pictures of a page. Whoever loads a set unloads the same set.
    using PageAssets = std::vector<Picture>;
    enum class ListLength { Short, Full };

    /// Reads the text of a "config.json" that lies in `root`. None, with a warning, if it is no catalogue.
    static std::shared_ptr<GamesTabAssets> ManualConstructor(std::string root, std::string_view text,
                                                             GameScreenshotAssets store);

    /// The folder of the catalogue's "config.json", from which every picture's path is taken.
    const std::string& DataRootPath() const { return _dataRootPath; }
    const GameScreenshotAssets& ScreenshotAssets() const { return _screenshotAssets; }
    SharedGame GetGameByID(int id) const;
    /// Ids that name no game are passed over.
    GameList GetGamesFromIDs(const std::vector<int>& ids) const;
    const std::vector<int>& GetGameIDsForGroupType(GamesTabGroupType type, ListLength length) const;
    GameList GamesOfGroup(GamesTabGroupType type, ListLength length = ListLength::Short) const;
    /// The best match first.
    GameList GetSearchedGameResults(std::string_view text) const;

    // Each page's pictures. A load ends when no picture of any page is loading; whoever loads a page unloads it.
    engine::Routine LoadMainPageAssets();
    void UnloadMainPageAssets();
    engine::Routine LoadMoreGamesViewAssets(GamesTabGroupType type);
    void UnloadMoreGamesViewAssets(GamesTabGroupType type);
    engine::Routine LoadSearchViewGameAssets();
    void UnloadSearchViewGameAssets();
    /// Also fetches the game's screenshots, if there are newer ones, without waiting for them.
    engine::Routine LoadGameDetailsViewAssets(SharedGame game);
    void UnloadGameDetailsViewAssets(const SharedGame& game);

    /// The search's measures, in the units of its texts.
    static int ComputeLevenshteinDistance(std::u16string_view a, std::u16string_view b);
    /// From 0 for nothing in common to 1 for equal texts. Case counts.
    static float CalculateStringSimilarity(std::string_view a, std::string_view b);

    bool IsLoading() const;
    /// Ends when no picture of any page is loading.
    engine::Routine ResolveAssets() const;

private:
    PageAssets MainPageAssets() const;
    PageAssets MoreGamesViewAssets(GamesTabGroupType type) const;
    PageAssets SearchViewGameAssets() const;
    PageAssets GameDetailsViewAssets(const SharedGame& game) const;
    engine::Routine Load(PageAssets page);
    void Unload(const PageAssets& page);

    // Nothing for no game.
    void TryLoadAsset(const SharedGame& game, GamesTabAssetType type);
    void TryUnloadAsset(const SharedGame& game, GamesTabAssetType type);
    /// Forgets a path that no holder keeps.
    void Release(const std::string& path);
    static engine::Routine LoadReference(std::shared_ptr<GamesTabAssets> self, std::string path);

    std::string _dataRootPath;
    GameScreenshotAssets _screenshotAssets;
    GameList apps;
    // By an image's full path.
    /// The texture; none while it loads, and after a failed load.
    std::map<std::string, SharedTexture> references;
    /// How many holders have loaded it.
    std::map<std::string, int> refCounts;
    /// The paths whose load has not ended.
    std::set<std::string> loading;
    /// The holders that still wait for a loading texture. Each of them gets it, not only the first.
    std::map<std::string, PageAssets> _waiting;
};

} // namespace quillora::subscription
