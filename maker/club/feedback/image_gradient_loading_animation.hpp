#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Sweeps a gleam across a placeholder while its picture loads.
class ImageGradientLoadingAnimation final : public engine::ui::WithRect<> {
public:
    explicit ImageGradientLoadingAnimation(engine::ui::RectTransform& gradient, engine::Seconds animTime = 1,
                                           engine::Seconds delay = 1)
        : gradient(gradient), animTime(animTime), delay(delay) {}

    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    /// The gleam starts beyond one side of the root and ends beyond the other.
    void MeasureSweep();

    engine::ui::RectTransform& root = GetRect();
    engine::ui::RectTransform& gradient;
    engine::Seconds animTime;
    engine::Seconds delay;
    engine::Seconds animTimer = 0;
    engine::Vec2 minPos;
    engine::Vec2 maxPos;
};

} // namespace quillora::subscription
