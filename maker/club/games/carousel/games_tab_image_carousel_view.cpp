/*
 * Places pictures side by side in one holder and slides that holder until the focused picture is
 * in the middle. Setup fills the row from the pool, and swipes then move the focus by one,
 * animating the holder's position and the scales of two pictures together. The focused index
 * changes before the animation starts, so it names the picture where a move will end. Closing only
 * deactivates the node, and OnDeactivate then returns the views to the pool.
 */
#include "maker/club/games/carousel/games_tab_image_carousel_view.hpp"

#include "engine/tween/tweens.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

GamesTabImageCarouselView::GamesTabImageCarouselView(const Definition& definition)
    : GamesTabImageCarouselViewParts(definition), ViewPool<ImageCarouselChildView>([this]() -> ImageCarouselChildView& {
          // The parts are listed before the pool among the base classes, so they are already set
          // when the pool calls this.
          return childViewPrefab(contentHolder.GetNode());
      }) {
    closeButton.OnClick.Subscribe(this, &GamesTabImageCarouselView::CloseButtonClick);
    swipeDetector.OnSwiped.Subscribe(this, &GamesTabImageCarouselView::OnSwiped);
}

void GamesTabImageCarouselView::Setup(const std::vector<SharedTexture>& screenshots, int initialIndex) {
    // Must come first: the indices below are taken from the number of views, which has to start at
    // zero.
    Dispose();
    GetNode().SetActive(!screenshots.empty());
    if (screenshots.empty()) {
        return;
    }
    focusedViewID = initialIndex;
    const float maxWidth = dynamicContainer.Width() - 2 * horizontalPadding;
    float x = 0;
    for (const SharedTexture& screenshot : screenshots) {
        ImageCarouselChildView& view = ViewPool<ImageCarouselChildView>::GetView();
        view.GetNode().SetAsLastSibling();
        view.Setup(screenshot, contentHolder.Height(), maxWidth);
        // Half the picture and half a gap, added before and after each centre but not before the
        // first. Widths of 400 and 600 with a spacing of 40 put the centres at 0 and 220 + 320 =
        // 540.
        const float reach = (view.GetRect().Width() + spacing) / 2;
        x += views.size() > 1 ? reach : 0;
        view.GetNode().SetLocalPosition({x, 0, 0});
        const int index = static_cast<int>(views.size()) - 1;
        SetFocus(index, index == focusedViewID ? 1 : 0);
        x += reach;
    }
    contentHolder.SetWidth(x);
    contentHolder.SetAnchoredX(-Picture(focusedViewID).LocalPosition().x);
}

void GamesTabImageCarouselView::TryScrollTo(int newIndex) {
    // Past either end the clamp gives the present index, and nothing moves. At least one picture
    // is needed, or the upper bound would be -1.
    const int next = std::clamp(newIndex, 0, static_cast<int>(views.size()) - 1);
    const int previous = std::exchange(focusedViewID, next);
    if (next == previous) {
        return;
    }
    TryCancelScrollToAnimation();
    const float start = contentHolder.AnchoredPosition().x;
    const float target = -Picture(next).LocalPosition().x;
    const auto show = [=, this](float t) {
        contentHolder.SetAnchoredX(engine::Lerp(start, target, engine::Evaluate(engine::Ease::InOutCubic, t)));
        SetFocus(next, t);
        SetFocus(previous, 1 - t);
    };
    // Cancelling a running move has just given the new picture its full scale, so both pictures
    // are set back to the start of this move.
    show(0);
    // Linear, because `show` eases the position itself; easing here would be applied on top of
    // that and would bend the scales too.
    scrollToPosAnimID = engine::tween::Value(this, 0, 1, animTime, show).SetEase(engine::Ease::Linear);
}

void GamesTabImageCarouselView::OnSwiped(SwipeDirection direction) {
    if (direction == SwipeDirection::Right) {
        TryScrollTo(focusedViewID + 1);
    } else if (direction == SwipeDirection::Left) {
        TryScrollTo(focusedViewID - 1);
    }
}

void GamesTabImageCarouselView::TryCancelScrollToAnimation() {
    if (!scrollToPosAnimID) {
        return;
    }
    scrollToPosAnimID.Kill();
    // A killed move leaves two pictures at scales in between, so all are set to their final ones.
    for (int index = 0; index < std::ssize(views); ++index) {
        SetFocus(index, index == focusedViewID ? 1 : 0);
    }
}

void GamesTabImageCarouselView::Dispose() {
    TryCancelScrollToAnimation();
    ViewPool<ImageCarouselChildView>::ReleaseAll();
}

void GamesTabImageCarouselView::SetFocus(int index, float share) const {
    const float scale = engine::Lerp(unfocusedViewScale, focusedViewScale, share);
    Picture(index).SetLocalScale({scale, scale, 1});
}

void GamesTabImageCarouselView::CloseButtonClick(BasicButton& /*button*/) {
    GetNode().SetActive(false);
}

} // namespace quillora::subscription
