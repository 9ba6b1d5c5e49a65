/*
 * Slides the gradient from one end of its path to the other, rests, then starts again from the
 * first end. The end points are measured on activation and whenever either rectangle changes size,
 * and each frame only interpolates between them.
 */
#include "maker/club/feedback/image_gradient_loading_animation.hpp"

#include "engine/tween/ease.hpp"

namespace quillora::subscription {

void ImageGradientLoadingAnimation::OnActivate() {
    MeasureSweep();
    animTimer = 0;
    // A pooled placeholder may get its width after it is shown; the sweep follows it.
    root.SizeChanged.Subscribe(this, &ImageGradientLoadingAnimation::MeasureSweep);
    gradient.SizeChanged.Subscribe(this, &ImageGradientLoadingAnimation::MeasureSweep);
}

void ImageGradientLoadingAnimation::OnDeactivate() {
    root.SizeChanged.Unsubscribe(this);
    gradient.SizeChanged.Unsubscribe(this);
}

void ImageGradientLoadingAnimation::MeasureSweep() {
    // Unturned, the gradient counts by its width; at 90 degrees or more, by its height.
    const float turned = std::min(std::abs(gradient.GetNode().LocalAngle()) / 90, 1.0F);
    const float extent = engine::Lerp(gradient.Width(), gradient.Height(), turned) + root.Width() / 2;
    minPos = {-extent, 0};
    maxPos = {extent, 0};
}

void ImageGradientLoadingAnimation::OnUpdate() {
    animTimer += engine::Time::Delta();
    if (animTimer > animTime) {
        // With both times at 1, 1.02 becomes -0.98, which clamps to 0 and holds the start position
        // until the timer is positive again.
        animTimer -= animTime + delay;
    }
    const float t = engine::Evaluate(engine::Ease::InOutSine, engine::Clamp01(animTimer / animTime));
    gradient.SetAnchoredPosition(engine::Lerp(minPos, maxPos, t));
}

} // namespace quillora::subscription
