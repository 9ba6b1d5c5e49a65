/*
 * Builds the game catalogue from its JSON text, answers lookups and searches, and shares picture
 * textures between pages. Each page is described as a list of game and picture type; loading it
 * adds one holder per entry to the picture's path, and unloading the same list takes them away.
 * The first holder starts the load, later ones join it or get the finished texture, and a path is
 * forgotten once its count is down to zero and its load has ended. The maps keyed by path carry
 * this state and have to change together.
 */
#include "maker/club/media/games_tab_assets.hpp"

#include "engine/core/log.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/media/catalogue_text.hpp"
#include "maker/club/media/media_paths.hpp"

namespace quillora::subscription {
namespace {

using PageAssets = GamesTabAssets::PageAssets;

constexpr int TITLE_SCORE = 10;
constexpr int SUBTITLE_SCORE = 1;

/// Each game's icon, and its picture of that type.
void AddPictures(PageAssets& page, const GameList& games, GamesTabAssetType type = GamesTabAssetType::Icon) {
    for (const SharedGame& game : games) {
        page.push_back({game, GamesTabAssetType::Icon});
        // Without this test a request for icons would list each icon twice.
        if (type != GamesTabAssetType::Icon) {
            page.push_back({game, type});
        }
    }
}

int ScoreOf(const GamesTabGame& game, const std::vector<std::string>& words) {
    int score = 0;
    for (const std::string& word : words) {
        // A word counts once per text, however often it occurs, and also inside longer words, so
        // "art" is found in "Party". Two words in the title and one of them in the subtitle make
        // 10 + 10 + 1 = 21.
        score += engine::Contains(engine::ToLower(game.title), word) ? TITLE_SCORE : 0;
        score += engine::Contains(engine::ToLower(game.subtitle), word) ? SUBTITLE_SCORE : 0;
    }
    return score;
}

void RemoveThisApp(std::vector<GamesTabGame>& apps) {
    const auto& settings = SubscriptionDataConfig::settings;
    // The search runs from the back, so of several entries with this bundle id only the last is
    // removed. Missing settings count as not showing the app.
    const auto last =
        std::ranges::find(apps.rbegin(), apps.rend(), SystemUtils::GetBundleID(), &GamesTabGame::bundle_id);
    if (last != apps.rend() && !(settings && settings->show_current_game_in_games_tab)) {
        // The base of a reverse iterator points one past its element, hence the step back.
        apps.erase(std::prev(last.base()));
    }
}

} // namespace

std::shared_ptr<GamesTabAssets> GamesTabAssets::ManualConstructor(std::string root, std::string_view text,
                                                                  GameScreenshotAssets store) {
    // The catalogue has to be owned by a shared_ptr, because its loads call shared_from_this.
    auto assets = std::make_shared<GamesTabAssets>();
    const engine::Json json = engine::Json::Parse(text).value_or(engine::Json());
    std::vector<GamesTabGame> apps;
    // The id lists must be readable, and so must "apps" unless it is null, which gives a catalogue
    // without games.
    if (!engine::FromJson(json, static_cast<GamesTabLists&>(*assets)) ||
        !(json["apps"].IsNull() || engine::FromJson(json["apps"], apps))) {
        engine::Log::Warning("[GAMES TAB ASSETS] There is no readable catalogue in '{}'.", root);
        return nullptr;
    }
    // The entry is dropped before the games are stored. Its id may remain in the group lists,
    // where GetGamesFromIDs passes over ids it cannot find.
    RemoveThisApp(apps);
    for (GamesTabGame& game : apps) {
        assets->apps.push_back(std::make_shared<GamesTabGame>(std::move(game)));
    }
    assets->_dataRootPath = std::move(root);
    assets->_screenshotAssets = std::move(store);
    return assets;
}

SharedGame GamesTabAssets::GetGameByID(int id) const {
    const auto found = std::ranges::find(apps, id, &GamesTabGame::id);
    return found == apps.end() ? nullptr : *found;
}

GameList GamesTabAssets::GetGamesFromIDs(const std::vector<int>& ids) const {
    GameList games;
    // The order of the ids is kept, and an id listed twice gives its game twice.
    for (const int id : ids) {
        if (SharedGame game = GetGameByID(id)) {
            games.push_back(std::move(game));
        }
    }
    return games;
}

const std::vector<int>& GamesTabAssets::GetGameIDsForGroupType(GamesTabGroupType type, ListLength length) const {
    const bool full = length == ListLength::Full;
    switch (type) {
    case GamesTabGroupType::All: return full ? all_quillclub_games_full : all_quillclub_games_short;
    case GamesTabGroupType::Top: return full ? top_games_full : top_games_short;
    case GamesTabGroupType::New: return full ? new_games_full : new_games_short;
    case GamesTabGroupType::Recommended: return full ? recommended_for_you_full : recommended_for_you_short;
    // The remaining groups, Updated among them, share one list that has no short form.
    default: return new_content;
    }
}

GameList GamesTabAssets::GamesOfGroup(GamesTabGroupType type, ListLength length) const {
    return GetGamesFromIDs(GetGameIDsForGroupType(type, length));
}

GameList GamesTabAssets::GetSearchedGameResults(std::string_view text) const {
    const std::string query = engine::ToLower(text);
    const std::vector<std::string> words = SearchWordsOf(query);
    GameList found;
    std::map<SharedGame, std::tuple<int, bool, float>> ranks;
    for (const SharedGame& game : apps) {
        // A query with no usable word scores 0 for every game and so finds nothing.
        if (const int score = ScoreOf(*game, words); score > 0) {
            const bool isFeatured =
                std::ranges::count(top_games_full, game->id) > 0 || std::ranges::count(new_games_full, game->id) > 0;
            // Ranks compare from left to right: the score decides, then a place in the full top or
            // new list, then the likeness of the title. They are worked out once per game here, so
            // sorting does not repeat the edit distance.
            ranks[game] = {score, isFeatured, CalculateStringSimilarity(game->title, query)};
            found.push_back(game);
        }
    }
    // The sort is stable, so games of equal rank stay in catalogue order.
    std::ranges::stable_sort(found, std::greater{}, [&ranks](const SharedGame& game) { return ranks.at(game); });
    return found;
}

PageAssets GamesTabAssets::MainPageAssets() const {
    using enum GamesTabGroupType;
    PageAssets page;
    // A game in several groups is listed once for each, and each entry counts as a holder.
    // Unloading builds the list again from the same groups, so the counts come out even.
    for (const GamesTabGroupType group : {All, Recommended, Updated, Top, New}) {
        AddPictures(page, GamesOfGroup(group), PictureOfGroup(group));
    }
    return page;
}

PageAssets GamesTabAssets::MoreGamesViewAssets(GamesTabGroupType type) const {
    PageAssets page;
    AddPictures(page, GamesOfGroup(type, ListLength::Full), PictureOfGroup(type));
    return page;
}

PageAssets GamesTabAssets::SearchViewGameAssets() const {
    PageAssets page;
    AddPictures(page, apps);
    return page;
}

PageAssets GamesTabAssets::GameDetailsViewAssets(const SharedGame& game) const {
    PageAssets page;
    // The game must not be null, since its similar games are read next. Only the game itself gets
    // its larger set; the similar ones get icons.
    AddPictures(page, {game}, GamesTabAssetType::Updated);
    AddPictures(page, GetGamesFromIDs(game->similar_games));
    return page;
}

engine::Routine GamesTabAssets::Load(PageAssets page) {
    // Holds the catalogue until the wait is over, even if its owner lets go of it meanwhile.
    const auto self = shared_from_this();
    // All pictures are requested before the wait, so none is held back until another has loaded.
    for (const Picture& picture : page) {
        TryLoadAsset(picture.game, picture.type);
    }
    co_await ResolveAssets();
}

engine::Routine GamesTabAssets::LoadMainPageAssets() {
    return Load(MainPageAssets());
}

void GamesTabAssets::UnloadMainPageAssets() {
    Unload(MainPageAssets());
}

engine::Routine GamesTabAssets::LoadMoreGamesViewAssets(GamesTabGroupType type) {
    return Load(MoreGamesViewAssets(type));
}

void GamesTabAssets::UnloadMoreGamesViewAssets(GamesTabGroupType type) {
    Unload(MoreGamesViewAssets(type));
}

engine::Routine GamesTabAssets::LoadSearchViewGameAssets() {
    return Load(SearchViewGameAssets());
}

void GamesTabAssets::UnloadSearchViewGameAssets() {
    Unload(SearchViewGameAssets());
}

engine::Routine GamesTabAssets::LoadGameDetailsViewAssets(SharedGame game) {
    PageAssets page = GameDetailsViewAssets(game);
    // This is no coroutine itself, so the screenshot check is made at the call and not when the
    // returned routine runs.
    _screenshotAssets.LoadScreenshotZipFile(game);
    return Load(std::move(page));
}

void GamesTabAssets::UnloadGameDetailsViewAssets(const SharedGame& game) {
    Unload(GameDetailsViewAssets(game));
}

void GamesTabAssets::Unload(const PageAssets& page) {
    for (const Picture& picture : page) {
        TryUnloadAsset(picture.game, picture.type);
    }
}

bool GamesTabAssets::IsLoading() const {
    return !loading.empty();
}

engine::Routine GamesTabAssets::ResolveAssets() const {
    const auto self = shared_from_this();
    // Loads end in routines of their own, so the shared set is polled until it is empty.
    while (IsLoading()) {
        co_await engine::WaitRealSeconds(SubscriptionAssetLoader::POLL_INTERVAL);
    }
}

void GamesTabAssets::TryLoadAsset(const SharedGame& game, GamesTabAssetType type) {
    const Picture picture{game, type};
    // A blank path means that the game has no such picture. TryUnloadAsset makes the same test, so
    // neither side touches a count.
    if (!game || IsBlank(game->GetAssetPathForType(type))) {
        return;
    }
    const std::string& relative = game->GetAssetPathForType(type);
    // Every path that leaves the folder becomes the empty one, which fails to load.
    std::string path = media_paths::PathInside(_dataRootPath, relative);
    if (const auto held = references.find(path); held != references.end()) {
        // A game whose picture has the path of one already held gets that texture too, or its card would show none.
        ++refCounts[path];
        if (loading.contains(path)) {
            _waiting[path].push_back(picture);
        } else {
            // After a failed load this texture is null, and the path is not tried again until its
            // holders have left and it has been released.
            picture.game->SetAssetForType(picture.type, held->second);
        }
        return;
    }
    // All four entries must be in place before the routine starts. If the load ended first, a path
    // added to the loading set afterwards would never leave it, and ResolveAssets would not end.
    references.emplace(path, nullptr);
    refCounts[path] = 1;
    loading.insert(path);
    _waiting[path].push_back(picture);
    engine::StartAsync(LoadReference(shared_from_this(), std::move(path)));
}

engine::Routine GamesTabAssets::LoadReference(std::shared_ptr<GamesTabAssets> self, std::string path) {
    auto load = SubscriptionAssetLoader::LoadTextureAsync(path);
    const SharedTexture texture = co_await load;
    self->loading.erase(path);
    self->references[path] = texture;
    if (texture) {
        for (const Picture& holder : self->_waiting[path]) {
            holder.game->SetAssetForType(holder.type, texture);
        }
    }
    self->_waiting.erase(path);
    // Holders may leave while the path loads: one load and one unload bring the count from 1 to 0,
    // TryUnloadAsset leaves the entry alone, and it is released here.
    if (self->refCounts[path] <= 0) {
        self->Release(path);
    }
}

void GamesTabAssets::TryUnloadAsset(const SharedGame& game, GamesTabAssetType type) {
    if (!game || IsBlank(game->GetAssetPathForType(type))) {
        return;
    }
    const std::string& relative = game->GetAssetPathForType(type);
    const std::string path = media_paths::PathInside(_dataRootPath, relative);
    if (!references.contains(path)) {
        return engine::Log::Info(
            "[GAMES TAB ASSETS] Tried unloading asset '{}' which is not in references list. Aborting...", relative);
    }
    // A path that is still loading is released when its load ends, so no texture goes while its load is pending.
    if (--refCounts[path] <= 0 && !loading.contains(path)) {
        Release(path);
    }
}

// Once the entry is gone, the next TryLoadAsset for this path starts a new load.
void GamesTabAssets::Release(const std::string& path) {
    references.erase(path);
    refCounts.erase(path);
}

} // namespace quillora::subscription
