#pragma once

#include "engine/tween/tween.hpp"
#include "maker/club/games/carousel/image_carousel_child_view.hpp"
#include "maker/club/games/carousel/swipe_detector.hpp"
#include "maker/club/games/view_pool.hpp"

namespace quillora::subscription {

/// What the layout sets on a `GamesTabImageCarouselView`.
struct GamesTabImageCarouselViewParts {
    BasicButton& closeButton;
    ImageCarouselChildView& (*childViewPrefab)(engine::Node& parent);
    /// Its width limits a picture's.
    engine::ui::RectTransform& dynamicContainer;
    /// Its pivot is at its left edge, and its parent's origin is where the focused picture sits.
    engine::ui::RectTransform& contentHolder;
    SwipeDetector& swipeDetector;
    float horizontalPadding = 150;
    float focusedViewScale = 1;
    float unfocusedViewScale = 0.8F;
    float spacing = 40;
    engine::Seconds animTime = 0.5F;
};

/// Shows screenshots large, one in the middle and its neighbours smaller beside it, and steps through them on swipes.
class GamesTabImageCarouselView final : public engine::Component,
                                        public GamesTabImageCarouselViewParts,
                                        public ViewPool<ImageCarouselChildView> {
public:
    using Definition = GamesTabImageCarouselViewParts;

    explicit GamesTabImageCarouselView(const Definition& definition);

    /// With no screenshots it stays hidden.
    void Setup(const std::vector<SharedTexture>& screenshots, int initialIndex);
    void TryScrollTo(int newIndex);

    void OnSwiped(SwipeDirection direction);
    /// Closes the carousel.
    void CloseButtonClick(BasicButton& button);
    /// Stops a running move, and leaves the pictures where they are, at their final scales.
    void TryCancelScrollToAnimation();
    void Dispose();

    void OnDeactivate() override { Dispose(); }

private:
    engine::Node& Picture(int index) const { return views.at(static_cast<std::size_t>(index))->GetNode(); }
    void SetFocus(int index, float share) const;

    engine::Tween scrollToPosAnimID;
    int focusedViewID = 0;
};

} // namespace quillora::subscription
