/*
 * Repeats a wait, a puff of bubbles and a delayed sound in one routine that has no end of its own.
 * PlayIdleAnimation starts it over the idle loop.
 */
#include "game/hub/world/decorations/bubble_maker_animator.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SOUND_DELAY = 0.5F;

} // namespace

void BubbleMakerAnimator::PlayIdleAnimation() {
    // Without this, a second call would leave two routines blowing bubbles side by side.
    StopAllRoutines();
    _spineAnimator.PlayAnimation(BubbleMakerAnimation::Idle, 0, true);
    StartRoutine(BlowBubbles());
}

Routine BubbleMakerAnimator::BlowBubbles() {
    while (true) {
        // With the sound delay added, puffs come about 7 to 12.5 seconds apart.
        co_await WaitSeconds(Random::Range(RANDOM_DELAY_RADIUS.x, RANDOM_DELAY_RADIUS.y));
        _spineAnimator.PlayAnimation(BubbleMakerAnimation::ShootBubbles);
        _spineAnimator.QueueAnimation(BubbleMakerAnimation::Idle, 0, true);
        // The node is activated before Play, in case it has been switched off.
        bubblesFX.GetNode().SetActive(true);
        bubblesFX.Play();
        co_await WaitSeconds(SOUND_DELAY);
        // If no sound comes back, only the sound is skipped and the loop goes on.
        if (const auto sound = PlayCustomizableSound(EffectSound::BubbleMaker, fxSoundsPack)) {
            sound->SetPosition(GetNode().Position()).SetVolume(SOUND_VOLUME).SetFadeInOut(SOUND_FADE_IN_OUT_TIME);
        }
    }
}

} // namespace lumbrook::hub
