#include "maker/club/feedback/click_scale_animation.hpp"

#include "engine/tween/ease.hpp"

namespace quillora::subscription {

void ClickScaleAnimation::OnActivate() {
    isClicked = false;
    _clickTimer = 0;
    _target.SetLocalScale(1);
}

void ClickScaleAnimation::OnUpdate() {
    const float timer = std::clamp(_clickTimer + (isClicked ? 1.0F : -1.0F) * engine::Time::Delta(), 0.0F, _clickTime);
    if (std::exchange(_clickTimer, timer) != timer) {
        const float t = engine::Evaluate(engine::Ease::InOutQuart, timer / _clickTime);
        _target.SetLocalScale(engine::Lerp(engine::Vec3(1), _clickedScale, t));
    }
}

} // namespace quillora::subscription
