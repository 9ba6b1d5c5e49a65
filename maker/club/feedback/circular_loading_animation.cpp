#include "maker/club/feedback/circular_loading_animation.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

namespace tween = engine::tween;

void CircularLoadingAnimation::StartAnimation() {
    if (!children) {
        children.emplace();
        for (int i = 0; i < holder.ChildCount(); ++i) {
            if (holder.Child(i).Get<engine::ui::RectTransform>()) {
                children->emplace_back(&holder.Child(i));
            }
        }
    }
    _round.Kill();
    if (children->empty()) {
        return;
    }
    const auto spreading = [this](float from, float to) {
        return tween::Value(this, from, to, moveInOutTime, [this](float share) { Spread(share); })
            .SetEase(engine::Ease::InOutSine);
    };
    const engine::Tween turning = tween::LocalRotate(holder, {0, 0, rotateByDegrees}, rotateTime, tween::Turn::By);
    _round = tween::Sequence(this)
                 .AppendInterval(delay)
                 .Append(spreading(0, 1))
                 .Append(turning.SetEase(engine::Ease::InOutSine))
                 .Append(spreading(1, 0))
                 .OnComplete([this] { StartAnimation(); });
}

void CircularLoadingAnimation::OnDeactivate() {
    _round.Kill();
    Spread(0);
}

void CircularLoadingAnimation::Spread(float share) {
    if (!children) {
        return;
    }
    const auto count = static_cast<float>(children->size());
    for (std::size_t i = 0; i < children->size(); ++i) {
        if (engine::Node* circle = (*children)[i].Get()) {
            const float angle = initialAngleOffset + 360.0F * static_cast<float>(i) / count;
            circle->SetLocalPosition({engine::Rotated({radius * share, 0}, angle), 0});
        }
    }
}

} // namespace quillora::subscription
