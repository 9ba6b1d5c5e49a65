/*
 * Runs a roundabout for two riders, who share one looping spin and are moved in depth by hand. An
 * interaction selects the Spinning state, GetStateAction hands it to OnSpinState, and the seconds
 * returned there are the wait until the next turn. OnSpinState also stores when the turn began and
 * how long it lasts, and each late update works out the riders' places from these two values. An
 * interruption sets the spin's time scale to 0, which OnLateUpdate takes as its sign to leave the
 * riders alone.
 */
#include "game/hub/toys/yard/spinner.hpp"

#include "engine/core/random.hpp"
#include "game/foundation/utils/math_helper.hpp"
#include "game/hub/toys/yard/spinner_sound_handler.hpp"

#include <stdexcept>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SPIN_MIX_TIME = 0.25F;
/// The next turn starts before this one has ended, so that there is no pause between them.
constexpr float SPIN_SHARE = 0.95F;

CharAnimations PickRiderAnimation() {
    return Random::Value() > 0.5F ? CharAnimations::SpinnerSit : CharAnimations::SpinnerStand;
}

} // namespace

void Spinner::Init(const EnergyAccumulationDataHolder& data) {
    ToySpineAnimatorBase::Init(data);
    // Drawn once per Init, not per rider: a seat keeps its pose for each character that takes it.
    _mainEntryAnimation = PickRiderAnimation();
    _secondEntryAnimation = PickRiderAnimation();
    Animator().PlayAnimation(SpinnerAnimation::Idle, 0, true);
    SetSoundHandler(std::make_unique<SpinnerSoundHandler>(SoundManager::Instance(), GetNode().Position(),
                                                          TOY_LOOPING_SOUND_LEVEL_BASE, TOY_LOOPING_SOUND_LEVEL_MAX));
}

void Spinner::OnTouchEnd() {
    ToySpineAnimatorBase::OnTouchEnd();
    if (!IsOccupied() && !IsInterrupted()) {
        Animator().PlayAnimation(SpinnerAnimation::Click);
    }
}

void Spinner::OnLateUpdate() {
    engine::TrackEntry spin;
    // An interrupted spin still has a track but no speed, so the riders stay put and the sound
    // gets no update.
    if (!Animator().TryGetCurrentTrack(0, spin) || spin.TimeScale() <= 0) {
        return;
    }
    // The opposite signs send the riders opposite ways: half-way through a turn the main one is
    // 0.1 below its seat's z and the other 0.7 above.
    SetCharPosToEntryTarget(Entry::Main, 1, SPIN_OFFSET_1);
    SetCharPosToEntryTarget(Entry::Secondary, -1, SPIN_OFFSET_2);
    if (IsOccupied()) {
        SoundHandler().Update(AccumulatedEnergyRatio());
    }
}

Seconds Spinner::GetStateAction(SpinnerState state) {
    if (state != SpinnerState::Spinning) {
        throw std::out_of_range("_state");
    }
    return OnSpinState();
}

Seconds Spinner::OnSpinState() {
    const TrackEntry spin = Animator().PlayAnimation(SpinnerAnimation::Active, 0, true);
    spin.SetMixTime(SPIN_MIX_TIME).SetTimeScale(AnimationSpeed());
    _spinStateStartTime = Time::Now();
    // Speed shortens the turn: a duration of 2 at speed 2 gives 2 / 2 * 0.95 = 0.95 seconds. The
    // speed must not be 0.
    _spinStateDuration = spin.Duration() / AnimationSpeed() * SPIN_SHARE;

    const TrackEntry mainRider = PlayRiderAnimation(Entry::Main, _mainEntryAnimation, true);
    // Starting half-way through its loop keeps the main rider out of step with the second one when
    // both drew the same pose.
    mainRider.SetTrackTime(mainRider.Duration() / 2);
    PlayRiderAnimation(Entry::Secondary, _secondEntryAnimation, false);
    return _spinStateDuration;
}

void Spinner::OnInteractionStarted(CharControllerBase&) {
    _customState = SpinnerState::Spinning;
    SoundHandler().PlaySound(YardToySound::SpinnerSpin, _soundsPack);
}

void Spinner::OnInteractionEnded(CharControllerBase&) {
    // While the other seat is taken the spin and its sound go on.
    if (IsAllEntriesEmpty()) {
        Animator().PlayAnimation(SpinnerAnimation::Idle, 0, true);
        if (auto* sound = dynamic_cast<SpinnerSoundHandler*>(&SoundHandler())) {
            sound->MuteSound();
        }
    }
}

void Spinner::OnInteractionInterrupted() {
    engine::TrackEntry spin;
    Animator().TryGetCurrentTrack(0, spin);
    spin.SetTimeScale(0);
    for (const Slot& seat : Entries()) {
        // A rider that is about to merge keeps the animation it has; the others idle in their
        // seats.
        if (seat.IsOccupied() && seat.Pomble()->CurrentIntention() != IntentionType::Merge) {
            ClearAnimationTracks(*seat.Pomble());
            seat.Pomble()->Animator().PlayAnimation(CharAnimations::Idle, 0, true);
        }
    }
}

void Spinner::OnInteractionResumed() {
    engine::TrackEntry spin;
    Animator().TryGetCurrentTrack(0, spin);
    spin.SetTimeScale(1);
}

TrackEntry Spinner::PlayRiderAnimation(Entry entry, CharAnimations animation, bool loop) {
    CharControllerBase* rider = TryGetChar(entry);
    if (!rider) {
        return {};
    }
    ClearAnimationTracks(*rider);
    return rider->Animator().PlayAnimation(animation, 0, loop).SetTimeScale(AnimationSpeed());
}

void Spinner::SetCharPosToEntryTarget(Entry entry, float multiplier, float offset) {
    CharControllerBase* rider = TryGetChar(entry);
    if (!rider) {
        return;
    }
    // The phase runs from -2 to 2 in a turn. Cosine is even, so both ends give about -0.42 and the
    // next turn joins without a jump, while the middle gives 1. Before the first turn the duration
    // is 0, and the phase stays 0 instead of being mapped from an empty range.
    const auto elapsed = static_cast<float>(Time::Now() - _spinStateStartTime);
    const float phase =
        _spinStateDuration > 0 ? MathHelper::Remap(elapsed, 0, _spinStateDuration, -SPIN_FREQUENCY, SPIN_FREQUENCY) : 0;
    const Vec3 seat = GetTargetOfEntry(entry)->Position();
    rider->GetNode().SetPosition({seat.x, 0, seat.z - std::cos(phase) * multiplier * SPIN_AMPLITUDE + offset});
}

} // namespace lumbrook::hub
