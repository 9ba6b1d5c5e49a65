#include "maker/club/feedback/click_scale_animation.hpp"

#include "engine/tween/ease.hpp"

namespace quillora::subscription {

void ClickScaleAnimation::OnActivate() {
    isClicked = false;
    clickTimer = 0;
    target.SetLocalScale(1);
}

void ClickScaleAnimation::OnUpdate() {
    const float timer = std::clamp(clickTimer + (isClicked ? 1.0F : -1.0F) * engine::Time::Delta(), 0.0F, clickTime);
    if (std::exchange(clickTimer, timer) != timer) {
        const float t = engine::Evaluate(engine::Ease::InOutQuart, timer / clickTime);
        target.SetLocalScale(engine::Lerp(engine::Vec3(1), clickedScale, t));
    }
}

} // namespace quillora::subscription
