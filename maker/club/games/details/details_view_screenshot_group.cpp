#include "maker/club/games/details/details_view_screenshot_group.hpp"

namespace quillora::subscription {
namespace {

constexpr int WAITING_CARDS = 5;

} // namespace

DetailsViewScreenshotGroup::DetailsViewScreenshotGroup(engine::ui::ScrollView& scrollRect, Prefab screenshotViewPrefab)
    : _scrollRect(scrollRect), _cards([this, screenshotViewPrefab]() -> GameScreenshotView& {
          GameScreenshotView& view = screenshotViewPrefab(_scrollRect.Content().GetNode());
          view.Clicked.Subscribe(this, [this, &view] { ScreenshotClicked.Raise(view); });
          return view;
      }) {}

std::vector<SharedTexture> DetailsViewScreenshotGroup::GetCurrentScreenshots() const {
    std::vector<SharedTexture> screenshots;
    for (const GameScreenshotView* view : _cards.Views()) {
        if (view->Screenshot()) {
            screenshots.push_back(view->Screenshot());
        }
    }
    return screenshots;
}

void DetailsViewScreenshotGroup::Setup(const SharedGame& game, const GameScreenshotAssets& store) {
    GetNode().SetActive(true);
    if (!game->ScreenshotZipLoading()) {
        return ShowScreenshots(store.GetScreenshotAssetPaths(*game));
    }
    for (int card = 0; card < WAITING_CARDS; ++card) {
        _cards.GetView().Setup(nullptr);
    }
    game->ScreenshotZipLoadingChanged.Subscribe(_waiting, [this, store, &shown = *game](bool loading) {
        if (!loading) {
            ShowScreenshots(store.GetScreenshotAssetPaths(shown));
        }
    });
}

void DetailsViewScreenshotGroup::Dispose() {
    _waiting.Renew();
    _scrollRect.StopMovement();
    _scrollRect.Content().SetAnchoredPosition({0, 0});
    _cards.ReleaseAll();
}

void DetailsViewScreenshotGroup::ShowScreenshots(const std::vector<std::string>& paths) {
    _waiting.Renew();
    _cards.ReleaseAll();
    for (const std::string& path : paths) {
        if (SharedTexture texture = SubscriptionAssetLoader::LoadTexture(path)) {
            _cards.GetView().Setup(std::move(texture));
        }
    }
    GetNode().SetActive(!_cards.Views().empty());
}

} // namespace quillora::subscription
