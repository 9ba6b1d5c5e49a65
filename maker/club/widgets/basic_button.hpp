#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"
#include "maker/club/feedback/click_scale_animation.hpp"

namespace quillora::subscription {

/// Makes the graphics on and beneath its node a button that shrinks while it is held and clicks when it is tapped.
class BasicButton final : public engine::ui::WithRect<>,
                          public engine::ui::PressHandler,
                          public engine::ui::ClickHandler {
public:
    engine::Event<BasicButton&> OnClick;

    /// Shrinks its own node.
    BasicButton() : clickScaleAnimation(GetNode().Add<ClickScaleAnimation>(GetNode())) {}
    explicit BasicButton(ClickScaleAnimation& animation) : clickScaleAnimation(animation) {}

    void OnPointerDown(const engine::ui::PointerEvent&) override { clickScaleAnimation.SetClicked(true); }
    void OnPointerUp(const engine::ui::PointerEvent&) override { clickScaleAnimation.SetClicked(false); }
    void OnPointerClick(const engine::ui::PointerEvent&) override;

    ClickScaleAnimation& GetClickScaleAnimation() const { return clickScaleAnimation; }

private:
    ClickScaleAnimation& clickScaleAnimation;
};

} // namespace quillora::subscription
