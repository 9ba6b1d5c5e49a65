/*
 * Runs the screenshot row in two phases. While the game's archive loads, Setup shows waiting cards
 * and listens for the end of loading; the handler then stops listening, loads each file into the
 * first card still waiting and returns the leftover cards to the pool. If nothing is loading,
 * Setup calls that handler directly, so both cases share one path. Dispose ends either phase, and
 * deactivating the node runs it too.
 */
#include "maker/club/games/details/details_view_screenshot_group.hpp"

#include "maker/club/media/subscription_asset_loader.hpp"

#include <ranges>

namespace quillora::subscription {
namespace {

constexpr int WAITING_CARDS = 5;

} // namespace

DetailsViewScreenshotGroup::DetailsViewScreenshotGroup(engine::ui::ScrollView& scrollRect,
                                                       GameScreenshotViewPrefab screenshotViewPrefab)
    : ViewPool<GameScreenshotView>([this]() -> GameScreenshotView& {
          // Reads two members that are initialised after the pool base, so the pool may call this
          // only once the constructor has finished.
          return this->screenshotViewPrefab.build(this->scrollRect.Content().GetNode());
      }),
      scrollRect(scrollRect), screenshotViewPrefab(screenshotViewPrefab) {}

// Waiting cards are left out: three cards of which one still waits give two textures.
std::vector<SharedTexture> DetailsViewScreenshotGroup::GetCurrentScreenshots() const {
    std::vector<SharedTexture> screenshots;
    for (const GameScreenshotView* view : views) {
        if (view->Screenshot()) {
            screenshots.push_back(view->Screenshot());
        }
    }
    return screenshots;
}

void DetailsViewScreenshotGroup::Setup(const SharedGame& game, const std::shared_ptr<const GamesTabAssets>& assets) {
    this->game = game;
    this->assets = assets;
    GetNode().SetActive(true);
    root.SetSize(engine::ui::Vertical, screenshotViewPrefab.rootHeight);
    if (!game->ScreenshotZipLoading()) {
        return GameScreenshotZipLoadingChanged(false);
    }
    for (int card = 0; card < WAITING_CARDS; ++card) {
        SetupView("");
    }
    game->ScreenshotZipLoadingChanged.Subscribe(this, &DetailsViewScreenshotGroup::GameScreenshotZipLoadingChanged);
}

void DetailsViewScreenshotGroup::Dispose() {
    scrollRect.StopMovement();
    scrollRect.Content().SetAnchoredPosition({0, 0});
    ViewPool<GameScreenshotView>::ReleaseAll();
    // Dispose can run again with no game, for instance when a row that hid itself for lack of
    // files is later disposed of by its page.
    if (game) {
        game->ScreenshotZipLoadingChanged.Unsubscribe(this);
    }
    game = nullptr;
}

void DetailsViewScreenshotGroup::GameScreenshotZipLoadingChanged(bool loading) {
    // A change to loading leaves the waiting cards and the subscription as they are.
    if (loading) {
        return;
    }
    game->ScreenshotZipLoadingChanged.Unsubscribe(this);
    const std::vector<std::string> paths = assets->ScreenshotAssets().GetScreenshotAssetPaths(*game);
    if (paths.empty()) {
        // Deactivation leads through OnDeactivate to Dispose, which releases the waiting cards and
        // clears `game`, so neither may be used after this.
        GetNode().SetActive(false);
        return;
    }
    for (const std::string& path : paths) {
        SetupView(path);
    }
    // The waiting cards that no file filled.
    const std::vector<GameScreenshotView*> shown = views;
    // Walks a copy, so that releasing cards cannot disturb the loop. With five waiting cards and
    // three good files, the last two cards go back here; with seven files none is left over.
    for (GameScreenshotView* view : std::views::reverse(shown)) {
        if (!view->Screenshot()) {
            ReturnToPool(*view);
        }
    }
}

void DetailsViewScreenshotGroup::SetupView(const std::string& screenshotPath) {
    if (screenshotPath.empty()) {
        GetView().Setup(nullptr);
        return;
    }
    SharedTexture texture = SubscriptionAssetLoader::LoadTexture(screenshotPath);
    GameScreenshotView* waiting = FirstWaitingView();
    if (!texture) {
        // A file that fails to load uses up one waiting card, so no card keeps waiting for it.
        if (waiting) {
            ReturnToPool(*waiting);
        }
        return;
    }
    GameScreenshotView& view = waiting ? *waiting : GetView();
    view.Setup(std::move(texture));
    view.Clicked.Subscribe(this, &DetailsViewScreenshotGroup::ScreenshotClick);
}

GameScreenshotView& DetailsViewScreenshotGroup::GetView() {
    GameScreenshotView& view = ViewPool<GameScreenshotView>::GetView();
    // Without this a reused card would keep its old place among its siblings, and the row would
    // not follow the order of the files.
    view.GetNode().SetAsLastSibling();
    return view;
}

void DetailsViewScreenshotGroup::ScreenshotClick(GameScreenshotView& view) {
    if (view.Screenshot()) {
        ScreenshotClicked.Raise(view);
    }
}

GameScreenshotView* DetailsViewScreenshotGroup::FirstWaitingView() const {
    const auto found = std::ranges::find_if(views, [](const GameScreenshotView* view) { return !view->Screenshot(); });
    return found == views.end() ? nullptr : *found;
}

} // namespace quillora::subscription
