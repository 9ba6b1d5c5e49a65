/*
 * Shakes an offset round the starting position without end and lets the node trail after it, with
 * a sweep time drawn at random for each balloon.
 */
#include "game/foundation/map/ambient/balloon_animator.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook::map {
namespace {

using namespace engine;

} // namespace

void BalloonAnimator::OnFirstRun() {
    const Seconds duration = Random::Range(_durationRange.x, _durationRange.y);
    const tween::Shake shake{.strength = {_shakeStrength, _shakeStrength, 0},
                             .vibrato = SHAKE_VIBRATO,
                             .randomness = SHAKE_RANDOMNESS,
                             .fadeOut = false};
    // `start` is taken once, so offsets do not add up. The pull eases from 0 to 1 over a sweep: a
    // quarter of the way in, a frame covers 0.125 of the remaining distance, halfway 0.5.
    const auto follow = [this, duration, start = GetNode().LocalPosition()](Vec3 offset) {
        _timer += Time::Delta();
        const float pull = Evaluate(Ease::InOutQuad, Clamp01(_timer / duration));
        GetNode().SetLocalPosition(Lerp(GetNode().LocalPosition(), start + offset, pull));
    };
    tween::ShakeOffset(this, duration, shake, follow).SetLoops(Tween::FOREVER, LoopType::Yoyo).OnStepComplete([this] {
        // Without the reset the pull would stay at 1 and the node would follow the shake rigidly.
        _timer = 0;
    });
}

} // namespace lumbrook::map
