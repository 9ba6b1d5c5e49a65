#include "maker/club/feedback/circular_loading_animation.hpp"

#include "engine/tween/tweens.hpp"

namespace quillora::subscription {

namespace tween = engine::tween;

void CircularLoadingAnimation::StartAnimation() {
    _round.Kill();
    if (_holder.ChildCount() == 0) {
        return;
    }
    const auto spreading = [this](float from, float to) {
        return tween::Value(this, from, to, _options.moveInOutTime, [this](float share) { Spread(share); })
            .SetEase(engine::Ease::InOutSine);
    };
    const engine::Tween turning =
        tween::LocalRotate(_holder, {0, 0, _options.rotateByDegrees}, _options.rotateTime, tween::Turn::By);
    _round = tween::Sequence(this)
                 .AppendInterval(_options.delay)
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
    const int count = _holder.ChildCount();
    for (int i = 0; i < count; ++i) {
        const float angle = _options.initialAngleOffset + 360.0F * static_cast<float>(i) / static_cast<float>(count);
        _holder.Child(i).SetLocalPosition({engine::Rotated({_options.radius * share, 0}, angle), 0});
    }
}

} // namespace quillora::subscription
