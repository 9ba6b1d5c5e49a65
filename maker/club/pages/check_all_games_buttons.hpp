#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"
#include "maker/club/feedback/click_scale_animation.hpp"

namespace quillora::subscription {

/// Makes the graphics on its node a button that shrinks while held, and clicks before it leads on.
class GamesTabLinkButton : public engine::ui::WithRect<>,
                           public engine::ui::PressHandler,
                           public engine::ui::ClickHandler {
public:
    void OnPointerDown(const engine::ui::PointerEvent&) override { clickScaleAnimation.SetClicked(true); }
    void OnPointerUp(const engine::ui::PointerEvent&) override { clickScaleAnimation.SetClicked(false); }

protected:
    GamesTabLinkButton() : clickScaleAnimation(GetNode().Add<ClickScaleAnimation>(GetNode())) {}

    ClickScaleAnimation& clickScaleAnimation;
};

/// Opens the Games tab.
class QuillJamCheckAllGamesButton final : public GamesTabLinkButton {
public:
    void OnPointerClick(const engine::ui::PointerEvent&) override;
};

/// The same, unless the configuration gives the club tab's button a web page to open.
class CheckAllGamesButton final : public GamesTabLinkButton {
public:
    void OnPointerClick(const engine::ui::PointerEvent&) override;
};

} // namespace quillora::subscription
