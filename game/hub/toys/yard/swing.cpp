/*
 * Runs a swing for one character. The start of an interaction loops the swing, selects the
 * Swinging state and empties the character's tracks, after which OnSwingState gives the rider a
 * pose and returns the wait until the next swing. In between, each late update pins the rider to
 * the seat and leans it with the seat's bone.
 */
#include "game/hub/toys/yard/swing.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SWING_MIX_TIME = 0.25F;
constexpr Seconds STOP_MIX_DURATION = 0.75F;
/// The next swing starts before this one has ended, so that there is no pause between them.
constexpr float SWING_SHARE = 0.95F;

} // namespace

void Swing::Init(const EnergyAccumulationDataHolder& data) {
    ToySpineAnimatorBase::Init(data);
    Animator().PlayAnimation(SwingAnimation::Idle, 0, true);
}

void Swing::OnLateUpdate() {
    if (CharControllerBase* character = MainChar()) {
        character->GetNode().SetPosition(GetTargetOfEntry(Entry::Main)->Position());
        // DeltaAngle gives the signed turn from 0: in degrees, 350 counts as -10 and leans the
        // rider by -4.5 instead of 157.5.
        character->GetNode().SetLocalAngle(DeltaAngle(0, _seatRotationTarget.LocalAngle()) *
                                           POMBLE_ROTATION_MULTIPLIER);
        SoundHandler().Update(AccumulatedEnergyRatio());
    }
}

CharAnimations Swing::GetSwingAnimation(const CharControllerBase& character) {
    // Only adults can stand, at even odds. The draw is repeated for each swing, so an adult may
    // change its pose between two of them.
    const bool stands = character.IsAdult() && Random::Chance(0.5F);
    return stands ? CharAnimations::SwingLeft : CharAnimations::SwingLeftSit;
}

Seconds Swing::OnSwingState() {
    // The main seat must be taken whenever this state runs.
    CharControllerBase& character = *MainChar();
    character.Animator().PlayAnimation(GetSwingAnimation(character), 0, true);
    const TrackEntry swing = Animator().PlayAnimation(SwingAnimation::Active);
    swing.SetMixTime(SWING_MIX_TIME).SetTimeScale(AnimationSpeed());
    // A swing of 3 seconds at speed 1.5 takes 2, and the next one starts after 1.9.
    return swing.Duration() / AnimationSpeed() * SWING_SHARE;
}

void Swing::OnInteractionStarted(CharControllerBase& character) {
    Animator().PlayAnimation(SwingAnimation::Active, 0, true);
    _customState = SwingState::Swinging;
    SoundHandler().PlaySound(YardToySound::SwingLoop, _soundsPack);
    EmptyTracks(character);
}

void Swing::OnInteractionEnded(CharControllerBase&) {
    Animator().PlayAnimation(SwingAnimation::Idle, 0, true).SetMixDuration(STOP_MIX_DURATION);
}

} // namespace lumbrook::hub
