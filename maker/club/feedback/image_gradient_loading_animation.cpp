#include "maker/club/feedback/image_gradient_loading_animation.hpp"

#include "engine/tween/ease.hpp"

namespace quillora::subscription {

void ImageGradientLoadingAnimation::OnUpdate() {
    _animTimer += engine::Time::Delta();
    if (_animTimer > _animTime) {
        _animTimer -= _animTime + _delay;
    }
    const float turned = std::min(std::abs(_gradient.GetNode().LocalAngle()) / 90, 1.0F);
    const float extent = engine::Lerp(_gradient.Width(), _gradient.Height(), turned) + GetRect().Width() / 2;
    const float t = engine::Evaluate(engine::Ease::InOutSine, engine::Clamp01(_animTimer / _animTime));
    _gradient.SetAnchoredPosition({engine::Lerp(-extent, extent, t), 0});
}

} // namespace quillora::subscription
