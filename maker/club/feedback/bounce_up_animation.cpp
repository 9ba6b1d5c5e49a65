#include "maker/club/feedback/bounce_up_animation.hpp"

#include "engine/ui/tweens.hpp"

namespace quillora::subscription {

void BounceUpAnimation::OnActivate() {
    namespace tween = engine::tween;
    rectTransform.SetAnchoredPosition(downPosition);
    animationID = tween::Sequence(this)
                      .Append(tween::MoveAnchored(rectTransform, upPosition, upTime).SetEase(upCurve))
                      .Append(tween::MoveAnchored(rectTransform, downPosition, downTime).SetEase(downCurve))
                      .AppendInterval(cooldown)
                      .SetDelay(initialDelay)
                      .SetLoops(engine::Tween::FOREVER);
}

} // namespace quillora::subscription
