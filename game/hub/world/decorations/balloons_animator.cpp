/*
 * Lets balloons wander by easing each one towards an endlessly looping shake offset. The bunch
 * only passes the call on, and each balloon draws its own duration, so they don't move as one.
 */
#include "game/hub/world/decorations/balloons_animator.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

void BalloonAnimator::PlayIdleAnimation() {
    const Seconds duration = Random::Range(_durationRange.x, _durationRange.y);
    // Z stays 0, so the shake adds no depth. The rest position is captured once below, and the
    // balloon must be at its place when this is called.
    const tween::Shake shake{{_shakeStrength, _shakeStrength, 0}, SHAKE_VIBRATO, SHAKE_RANDOMNESS, false};
    // The balloon trails behind the shake, most at the start of a loop, which rounds off the turns.
    const auto trail = [this, duration, rest = AnimatableTransform().LocalPosition()](Vec3 offset) {
        // With a duration of 2, the pull at 0.5 seconds is about 0.15 of the remaining way per
        // update; at 1 second it is 0.5, and at the end 1.
        const float pull = Evaluate(Ease::InOutSine, Clamp01(_sinceLoopStart / duration));
        AnimatableTransform().SetLocalPosition(Lerp(AnimatableTransform().LocalPosition(), rest + offset, pull));
        _sinceLoopStart += Time::Delta();
    };
    tween::ShakeOffset(this, duration, shake, trail).SetLoops(Tween::FOREVER, LoopType::Yoyo).OnStepComplete([this] {
        _sinceLoopStart = 0;
    });
}

void BalloonsAnimator::PlayIdleAnimation() {
    for (BalloonAnimator* balloon : _balloons) {
        balloon->PlayIdleAnimation();
    }
}

} // namespace lumbrook::hub
