#pragma once

#include "engine/core/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/rect_transform.hpp"

#include <vector>

namespace engine::ui {
class Image;
}

namespace lumbrook {

/// One whole unit of energy in the battery. It draws itself over its node's rectangle.
class BatteryBar final : public engine::ui::WithRect<> {
public:
    static constexpr engine::Seconds BATTERY_BAR_ANIMATION_TIME = 0.45f;
    explicit BatteryBar(engine::Sprite icon);

    void SetIcon(engine::Sprite icon);

    /// The light sweeps over it at once, whatever the delay.
    void PlayScaleToAnimation(float scaleTo, engine::Ease ease, engine::Seconds delay, bool resetScale);
    void CancelTweenAnimation();

private:
    void PlayHighlight();

    engine::ui::Image& _icon;
    engine::ui::Image& _highlight;
    /// Where the light sweep starts and ends, in the icon.
    engine::ui::RectTransform& _initialHighlightPoint;
    engine::ui::RectTransform& _highlightTarget;
    /// The colour laid over the icon: at rest first, then at the height of the flash.
    std::vector<engine::Color> _animatedColors;
};

} // namespace lumbrook
