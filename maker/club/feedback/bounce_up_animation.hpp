#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Makes a rectangle hop now and then, to draw the eye.
class BounceUpAnimation final : public engine::ui::WithRect<> {
public:
    struct Options {
        engine::Curve upCurve{{0, 0, 2, 2}, {1, 1}};
        engine::Seconds upTime = 1;
        engine::Vec2 upPosition{0};
        engine::Curve downCurve{{0, 0}, {1, 1, 2, 2}};
        engine::Seconds downTime = 1;
        engine::Vec2 downPosition{0};
        engine::Seconds cooldown = 7;
        engine::Seconds initialDelay = 0;
    };

    explicit BounceUpAnimation(Options options)
        : upCurve(std::move(options.upCurve)), upTime(options.upTime), upPosition(options.upPosition),
          downCurve(std::move(options.downCurve)), downTime(options.downTime), downPosition(options.downPosition),
          cooldown(options.cooldown), initialDelay(options.initialDelay) {}

    void OnActivate() override;
    void OnDeactivate() override { animationID.Kill(); }

private:
    engine::Curve upCurve;
    engine::Seconds upTime;
    engine::Vec2 upPosition;
    engine::Curve downCurve;
    engine::Seconds downTime;
    engine::Vec2 downPosition;
    engine::Seconds cooldown;
    engine::Seconds initialDelay;
    engine::Tween animationID;
    engine::ui::RectTransform& rectTransform = GetRect();
};

} // namespace quillora::subscription
