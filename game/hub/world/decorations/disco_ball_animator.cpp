/*
 * Shows the disco ball by growing its pivot, playing the rig's appear animation, starting the
 * sparkles and bouncing the glow in, with colour patterns queued on a track of their own; hiding
 * stops the sparkles and plays a single rig animation.
 */
#include "game/hub/world/decorations/disco_ball_animator.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include <array>

namespace lumbrook::hub {

using namespace engine;

namespace {

using enum DiscoBallAnimation;

constexpr int COLOR_TRACK = 1;

} // namespace

void DiscoBallAnimator::PlayAppearAnimation() {
    // When this scale tween completes, the base calls PlayIdleAnimation, which queues the looping
    // Idle.
    DecorationAnimatorBase::PlayAppearAnimation();
    _parts.spineAnimator.PlayAnimation(Appear);
    ToggleSparklesFX(true);

    tween::Kill(_parts.glow);
    _parts.glow.SetLocalScale(0);
    _parts.glow.SetActive(true);
    tween::Scale(_parts.glow, GLOW_SCALE, GLOW_ANIM_TIME).SetEase(Ease::OutBounce);

    std::array patterns{ColorPattern1, ColorPattern2, ColorPattern3, ColorPattern4, ColorPattern5};
    // The count rises by 5 up to 20, giving four rounds. Each is shuffled afresh, so the pattern
    // that ends one round may also open the next.
    for (std::size_t shown = 0; shown < COLOR_PATTERN_VARIATIONS; shown += patterns.size()) {
        Random::Shuffle(patterns);
        for (const DiscoBallAnimation pattern : patterns) {
            _parts.spineAnimator.QueueAnimation(pattern, COLOR_TRACK);
        }
    }
}

void DiscoBallAnimator::PlayIdleAnimation() {
    _parts.spineAnimator.QueueAnimation(Idle, 0, true);
}

Seconds DiscoBallAnimator::PlayHideAnimation() {
    ToggleSparklesFX(false);
    return _parts.spineAnimator.PlayAnimation(Hide).Duration();
}

void DiscoBallAnimator::ToggleSparklesFX(bool isEnabled) {
    if (isEnabled) {
        _parts.sparklesFX.GetNode().SetActive(true);
        _parts.sparklesFX.Play();
    } else {
        _parts.sparklesFX.StopEmitting();
    }
}

} // namespace lumbrook::hub
