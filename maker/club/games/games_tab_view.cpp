#include "maker/club/games/games_tab_view.hpp"

#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

void GamesTabView::ScrollToTop() {
    _rootScrollRect.StopMovement();
    _rootScrollRect.Content().SetAnchoredPosition({0, 0});
}

GamesTabSubview::GamesTabSubview(engine::ui::ScrollView& rootScrollRect, BasicButton& backButton)
    : GamesTabView(rootScrollRect) {
    backButton.OnClick.Subscribe(this, [this] { GetNode().SetActive(false); });
}

void GamesTabSubview::Dispose() {
    ScrollToTop();
    DisposeContent();
    std::exchange(OnDispose, {}).Raise();
}

void GamesTabSubview::OnDeactivate() {
    GamesTabView::OnDeactivate();
    Dispose();
}

} // namespace quillora::subscription
