/*
 * Runs a ball through an endless cycle: PlayIdleAnimation waits and hops, its completion calls
 * Squash, and that completion calls PlayIdleAnimation again. The shadow has no tween of its own
 * but follows the ball's position or scale on each update.
 */
#include "game/hub/world/decorations/ball_animator.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SQUASH_PUNCH_DURATION = 0.25F;

} // namespace

void BallAnimator::PlayIdleAnimation() {
    // A fresh cycle starts from the rest pose. This also ends the squash punch, which lasts 0.25
    // seconds while the way down and up takes 0.2.
    tween::Kill(_ball);
    _ball.SetLocalPosition({0, 0, 0});
    _ball.SetLocalScale(1);
    _shadow.SetLocalScale(SHADOW_SCALE);

    const Seconds delay = Random::Range(RANDOM_JUMP_DELAY.x, RANDOM_JUMP_DELAY.y);
    // The punch shares the hop's delay and lasts 0.3 seconds, as long as the way up and down at
    // 0.15 each.
    tween::PunchScale(_ball, JUMP_SCALE, 2 * JUMP_DURATION, JUMP_VIBRATO, JUMP_ELASTICITY).SetDelay(delay);
    tween::LocalMoveY(_ball, JUMP_POSITION_Y, JUMP_DURATION)
        .SetDelay(delay)
        .SetEase(Ease::InOutQuad)
        .SetLoops(2, LoopType::Yoyo)
        .OnUpdate([this] { _shadow.SetLocalScale(Lerp(SHADOW_SCALE, SHADOW_SCALE_ON_JUMP, _ball.LocalPosition().y)); })
        .OnComplete([this] { Squash(); });
}

void BallAnimator::Squash() {
    tween::PunchScale(_ball, SQUASH_SCALE, SQUASH_PUNCH_DURATION, SQUASH_VIBRATO, SQUASH_ELASTICITY);
    tween::LocalMoveY(_ball, SQUASH_POSITION_Y, SQUASH_DURATION)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnUpdate([this] {
            _shadow.SetLocalScale(
                Lerp(SHADOW_SCALE, SHADOW_SCALE_ON_SQUASH, SQUASH_SCALE.x + 1 - _ball.LocalScale().x));
        })
        .OnComplete([this] { PlayIdleAnimation(); });
}

void BallAnimator::OnDeactivate() {
    // The hop runs on the ball and not on the base's node, so both need their tweens killed.
    tween::Kill(AnimatableTransform());
    tween::Kill(_ball);
}

} // namespace lumbrook::hub
