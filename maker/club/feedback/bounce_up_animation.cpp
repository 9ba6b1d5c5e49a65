#include "maker/club/feedback/bounce_up_animation.hpp"

#include "engine/ui/tweens.hpp"

namespace quillora::subscription {

void BounceUpAnimation::OnActivate() {
    namespace tween = engine::tween;
    GetRect().SetAnchoredPosition(_options.downPosition);
    _animation =
        tween::Sequence(this)
            .Append(tween::MoveAnchored(GetRect(), _options.upPosition, _options.upTime).SetEase(_options.upCurve))
            .Append(
                tween::MoveAnchored(GetRect(), _options.downPosition, _options.downTime).SetEase(_options.downCurve))
            .AppendInterval(_options.cooldown)
            .SetDelay(_options.initialDelay)
            .SetLoops(engine::Tween::FOREVER);
}

} // namespace quillora::subscription
