#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"
#include "maker/club/feedback/click_scale_animation.hpp"

namespace quillora::subscription {

/// Makes the graphics on its node a button that clicks, then opens the Games tab. It shrinks while held.
class QuillJamCheckAllGamesButton final : public engine::ui::WithRect<>,
                                          public engine::ui::PressHandler,
                                          public engine::ui::ClickHandler {
public:
    QuillJamCheckAllGamesButton() : clickScaleAnimation(GetNode().Add<ClickScaleAnimation>(GetNode())) {}

    void OnPointerDown(const engine::ui::PointerEvent&) override { clickScaleAnimation.SetClicked(true); }
    void OnPointerUp(const engine::ui::PointerEvent&) override { clickScaleAnimation.SetClicked(false); }
    void OnPointerClick(const engine::ui::PointerEvent&) override;

private:
    ClickScaleAnimation& clickScaleAnimation;
};

/// The same, unless the configuration gives the club tab's button a web page to open.
class CheckAllGamesButton final : public engine::ui::WithRect<>,
                                  public engine::ui::PressHandler,
                                  public engine::ui::ClickHandler {
public:
    CheckAllGamesButton() : clickScaleAnimation(GetNode().Add<ClickScaleAnimation>(GetNode())) {}

    void OnPointerDown(const engine::ui::PointerEvent&) override { clickScaleAnimation.SetClicked(true); }
    void OnPointerUp(const engine::ui::PointerEvent&) override { clickScaleAnimation.SetClicked(false); }
    void OnPointerClick(const engine::ui::PointerEvent&) override;

private:
    ClickScaleAnimation& clickScaleAnimation;
};

} // namespace quillora::subscription
