/*
 * Keeps a character in the air on a water jet: OnJumpState picks a jet height from the current
 * speed, and OnLateUpdate stretches the jet towards it frame by frame. They share
 * _lastAnimationScale, the target, and _stateStartTime, from which the stretching is timed.
 */
#include "game/hub/toys/yard/bath.hpp"

#include "game/foundation/effects/water_squirt_fx.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

#include <stdexcept>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float LOWEST_JET = 0.5F;
constexpr float HIGHEST_JET = 1.2F;
constexpr Seconds JET_MIX_DURATION = 0.25F;

} // namespace

void Bath::OnTouchStart() {
    ToySpineAnimatorBase::OnTouchStart();
    if (IsOccupied()) {
        Animator().PlayAnimation(BathAnimation::Click);
    }
}

void Bath::OnLateUpdate() {
    CharControllerBase* character = MainChar();
    if (!character) {
        return;
    }
    character->GetNode().SetPosition(character->IsAdult() ? _parts.adultTargetPos : _parts.blobTargetPos);
    Node& jet = _parts.waterSquirtFX.GetNode();
    Vec3 scale = jet.LocalScale();
    // The factor is the time since the state began, so the jet moves gently at first: 0.25 s in, a
    // jet at 0.5 heading for 1.2 gains 0.7 * 0.25 = 0.175 in that frame.
    scale.y = Lerp(scale.y, _lastAnimationScale, static_cast<float>(Time::Now() - _stateStartTime));
    jet.SetLocalScale(scale);
    SoundHandler().Update(AccumulatedEnergyRatio());
}

Seconds Bath::GetStateAction(BathState state) {
    if (state != BathState::Jumping) {
        throw std::out_of_range("_state");
    }
    return OnJumpState();
}

Seconds Bath::OnJumpState() {
    _stateStartTime = Time::Now();
    // The target is chosen only when the state starts, so a change of speed shows from the next
    // round on.
    _lastAnimationScale = ScaledBySpeed(LOWEST_JET, HIGHEST_JET);
    MainChar()->Animator().PlayAnimation(CharAnimations::InAir03, 0, true);
    return _parts.waterSquirtFX.PlayAnimation(WaterSquirtAnimation::Idle, true, 1)
        .SetMixDuration(JET_MIX_DURATION)
        .Duration();
}

void Bath::OnInteractionStarted(CharControllerBase& character) {
    _customState = BathState::Jumping;
    // Until OnJumpState picks a height, the jet heads for its lowest.
    _lastAnimationScale = LOWEST_JET;
    character.Animator().ClearTrackAndResetPose(0);
    EmptyTracks(character);
    SoundHandler().PlaySound(YardToySound::BathLoop, _soundsPack);
}

void Bath::OnInteractionEnded(CharControllerBase&) {
    _parts.waterSquirtFX.PlayEmptyAnimation(0);
}

} // namespace lumbrook::hub
