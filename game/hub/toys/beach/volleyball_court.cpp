#include "game/hub/toys/beach/volleyball_court.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_ball.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// An adult meets a header higher up, and so sooner.
constexpr float STATE_DURATION_MODIFIER = 0.75F;
constexpr Seconds PATH_ANIM_DURATION = 0.85F;
constexpr Seconds PATH_ANIM_DELAY = 0.2F;
constexpr Seconds SOLO_ANIM_DELAY = 0.25F;
constexpr Seconds SOLO_MIX_DURATION = 0.01F;
constexpr float BALL_ROTATION = 90;

} // namespace

void VolleyballCourt::Init(const EnergyAccumulationDataHolder& data) {
    ToySpineAnimatorBase::Init(data);
    Animator().PlayAnimation(VolleyballAnimations::Idle, 0, true);
}

void VolleyballCourt::PlayScaleUpAnimation() {
    ToySpineAnimatorBase::PlayScaleUpAnimation();
    Animator().PlayAnimation(VolleyballAnimations::HitFromLeft);
    Animator().QueueAnimation(VolleyballAnimations::Idle, 0, true);
}

Seconds VolleyballCourt::GetStateAction(VolleyballStates state) {
    CharControllerBase* player = TryGetChar(IsBallOnLeft() ? Entry::Main : Entry::Secondary);
    if (!player) {
        return 0;
    }
    SoundHandler().PlayPitchedSound(BeachToySound::VolleyballHit, 1);
    switch (state) {
    case VolleyballStates::HitFromLeft: return OnHitFromLeftState();
    case VolleyballStates::HitFromRight: return OnHitFromRightState();
    case VolleyballStates::SoloLeft:
    case VolleyballStates::SoloRight: return OnSoloState(*player);
    }
    return 0;
}

void VolleyballCourt::OnInteractionStarted(CharControllerBase& character) {
    EmptyTracks(character);
    character.Animator().PlayAnimation(CharAnimations::Idle, 0, true);
    StartPlay();
}

void VolleyballCourt::StartPlay() {
    SoundHandler().PlayPitchedSound(BeachToySound::VolleyballInteractionStart, 1);
    InitCustomState();
    ResetBallPosition();
    if (IsOccupied()) {
        ToggleBallRenderer(true);
    }
}

void VolleyballCourt::StopPlay() {
    SoundHandler().PlayPitchedSound(BeachToySound::VolleyballInteractionEnd, 1);
    ToggleBallRenderer(false);
}

void VolleyballCourt::ResetBallPosition() {
    _ball.RestAt(BallSide().ballRest);
}

void VolleyballCourt::ToggleBallRenderer(bool isEnabled) {
    isEnabled ? _ball.Show() : _ball.Hide();
}

void VolleyballCourt::InitCustomState() {
    if (const std::optional<Entry> empty = TryGetEmptyEntry()) {
        _customState = empty == Entry::Main ? VolleyballStates::SoloRight : VolleyballStates::SoloLeft;
    } else if (!CanPlay(Entry::Main)) {
        _customState = VolleyballStates::SoloRight;
    } else {
        _customState = CanPlay(Entry::Secondary) ? VolleyballStates::HitFromLeft : VolleyballStates::SoloLeft;
    }
}

bool VolleyballCourt::CanPlay(Entry entry) const {
    return TryGetChar(entry)->CurrentIntention() != IntentionType::Merge;
}

Seconds VolleyballCourt::OnHitState(Entry hitterEntry) {
    CharControllerBase& hitter = *TryGetChar(hitterEntry);
    const bool fromLeft = hitterEntry == Entry::Main;
    EmptyTracks(hitter, {1});
    hitter.Animator()
        .PlayAnimation(GetCharAnimation(fromLeft ? Directions::Right : Directions::Left), 0, false)
        .SetTimeScale(AnimationSpeed())
        .OnComplete(this, [this, &hitter, fromLeft] {
            if (IsOccupiedByChar(hitter) && hitter.IsPlacedInOccupiableObject()) {
                EmptyTracks(hitter, {0});
                hitter.Animator()
                    .PlayAnimation(fromLeft ? CharAnimations::IdleRight : CharAnimations::IdleLeft, 0, true)
                    .SetTimeScale(AnimationSpeed());
            }
        });
    SetRandomHitType();

    const Seconds flight = AnimationDurationScale() * PATH_ANIM_DURATION;
    _ball.Fly(BallSide().ballPath, fromLeft ? -BALL_ROTATION : BALL_ROTATION, flight, PATH_ANIM_DELAY);
    _customState = fromLeft ? VolleyballStates::HitFromRight : VolleyballStates::HitFromLeft;
    const CharControllerBase* receiver = TryGetChar(fromLeft ? Entry::Secondary : Entry::Main);
    return receiver && receiver->IsAdult() && _hitType == BallHitTypes::Head ? flight * STATE_DURATION_MODIFIER
                                                                             : flight;
}

Seconds VolleyballCourt::OnSoloState(CharControllerBase& player) {
    _hitType = BallHitTypes::Hand;
    player.Animator().SetEmptyAnimation(1, SOLO_MIX_DURATION);
    player.Animator()
        .PlayAnimation(GetCharAnimation(IsBallOnLeft() ? Directions::Right : Directions::Left), 0, false)
        .SetTimeScale(AnimationSpeed());
    const Seconds flight = AnimationDurationScale() * PATH_ANIM_DURATION;
    _ball.Bump(BallSide().ballPoint, flight, SOLO_ANIM_DELAY);
    return flight;
}

void VolleyballCourt::SetRandomHitType() {
    _hitType = Random::Chance(0.5F) ? BallHitTypes::Head : BallHitTypes::Hand;
}

CharAnimations VolleyballCourt::GetCharAnimation(Directions direction) const {
    using enum CharAnimations;
    const bool isHeader = _hitType == BallHitTypes::Head;
    if (direction == Directions::Right) {
        return isHeader ? BallHitRight02 : BallHitRight01;
    }
    return isHeader ? BallHitLeft02 : BallHitLeft01;
}

bool VolleyballCourt::IsBallOnLeft() const {
    return _customState == VolleyballStates::HitFromLeft || _customState == VolleyballStates::SoloLeft;
}

} // namespace lumbrook::hub
