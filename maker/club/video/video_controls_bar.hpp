#pragma once

#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

/// A video's controls, which fade in and out and take touches only while they are meant to show.
class VideoControlsBar final : public engine::Component {
public:
    bool Shown() const { return canvasGroup.Alpha() > 0; }

    void Show(bool show) {
        showAnimationID.Kill();
        showAnimationID =
            engine::tween::Fade(canvasGroup, show ? 1 : 0, kit::TRANSITION_TIME).SetEase(engine::Ease::InOutSine);
        canvasGroup.SetInteractable(show);
        canvasGroup.SetBlocksTouches(show);
    }

private:
    engine::ui::CanvasGroup& canvasGroup = GetNode().Add<engine::ui::CanvasGroup>();
    engine::Tween showAnimationID;
};

} // namespace quillora::subscription
