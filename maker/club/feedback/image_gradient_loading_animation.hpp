#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Sweeps a gleam across a placeholder while its picture loads.
class ImageGradientLoadingAnimation final : public engine::ui::WithRect<> {
public:
    explicit ImageGradientLoadingAnimation(engine::ui::RectTransform& gradient, engine::Seconds animTime = 1,
                                           engine::Seconds delay = 1)
        : _gradient(gradient), _animTime(animTime), _delay(delay) {}

    void OnActivate() override { _animTimer = 0; }
    void OnUpdate() override;

private:
    engine::ui::RectTransform& _gradient;
    engine::Seconds _animTime;
    engine::Seconds _delay;
    engine::Seconds _animTimer = 0;
};

} // namespace quillora::subscription
