/*
 * Keeps a volleyball rally going on a two-seat court. `_customState` says both which step comes
 * next and which side the ball is on; `GetStateAction` turns it into a hit and gives back how long
 * to wait. A pass flips the state to the other side, while a solo bump leaves it alone.
 * `InitCustomState` chooses the opening step on start and on resume, and has to run before the
 * ball is shown, because the ball's resting place is read from the state.
 */
#include "game/hub/toys/beach/volleyball_court.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_ball.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SOLO_ANIM_DELAY = 0.25F;
constexpr Seconds SOLO_MIX_DURATION = 0.01F;

} // namespace

VolleyballCourt::VolleyballCourt(const RiggedToyDefinition& definition, Parts parts)
    : ToySpineAnimatorBase(definition), ballRenderer(parts.ballRenderer), ballPointLeft(parts.ballPointLeft),
      ballPointRight(parts.ballPointRight), ballPathLeft(std::move(parts.ballPathLeft)),
      ballPathRight(std::move(parts.ballPathRight)), ballMoveEase(std::move(parts.ballMoveEase)),
      soundsPack(parts.soundsPack), ballRotationToLeft(0, 0, -90), ballRotationToRight(0, 0, 90) {}

void VolleyballCourt::PlayScaleUpAnimation() {
    ToySpineAnimatorBase::PlayScaleUpAnimation();
    Animator().PlayAnimation(VolleyballAnimations::HitFromLeft);
    Animator().QueueAnimation(VolleyballAnimations::Idle, 0, true);
}

void VolleyballCourt::Init(const EnergyAccumulationDataHolder& energyAccumulationData) {
    ToySpineAnimatorBase::Init(energyAccumulationData);
    // Both flights are turned into positions once here, so hits need `Init` to have run first, and
    // path nodes moved later don't change them.
    ballPathLeftPositions = FlightPositions(ballPathLeft);
    ballPathRightPositions = FlightPositions(ballPathRight);
    Animator().PlayAnimation(VolleyballAnimations::Idle, 0, true);
}

// The seat check covers the side the ball is on, the same seat that `OnHitState` and `OnSoloState`
// then dereference without a check of their own. This holds as long as `state` equals
// `_customState`.
Seconds VolleyballCourt::GetStateAction(VolleyballStates state) {
    // A player who has just gone has left its seat before the sequence saw it: nobody hits then.
    if (!TryGetChar(IsBallOnLeft() ? Entry::Main : Entry::Secondary)) {
        return 0;
    }
    switch (state) {
    case VolleyballStates::HitFromLeft: return OnHitFromLeftState();
    case VolleyballStates::HitFromRight: return OnHitFromRightState();
    case VolleyballStates::SoloLeft:
    case VolleyballStates::SoloRight: return OnSoloState();
    }
    return 0;
}

void VolleyballCourt::OnInteractionStarted(CharControllerBase& character) {
    EmptyTracks(character);
    character.Animator().PlayAnimation(CharAnimations::Idle, 0, true);
    PlaySound(BeachToySound::VolleyballInteractionStart);
    InitCustomState();
    if (IsOccupied()) {
        ToggleBallRenderer(true);
    }
}

void VolleyballCourt::OnInteractionEnded(CharControllerBase&) {
    PlaySound(BeachToySound::VolleyballInteractionEnd);
    ToggleBallRenderer(false);
}

void VolleyballCourt::OnInteractionInterrupted() {
    PlaySound(BeachToySound::VolleyballInteractionEnd);
    ToggleBallRenderer(false);
}

void VolleyballCourt::OnInteractionResumed() {
    PlaySound(BeachToySound::VolleyballInteractionStart);
    InitCustomState();
    ToggleBallRenderer(true);
}

Seconds VolleyballCourt::OnHitFromLeftState() {
    return OnHitState(Entry::Main);
}

Seconds VolleyballCourt::OnHitFromRightState() {
    return OnHitState(Entry::Secondary);
}

// The swing uses the `hitType` drawn during the pass before, and only then is a new one drawn, for
// the receiver. Drawing first would break the link between the wait given back by one pass and the
// swing seen in the next.
Seconds VolleyballCourt::OnHitState(Entry hitterEntry) {
    CharControllerBase& hitter = *TryGetChar(hitterEntry);
    const bool fromLeft = hitterEntry == Entry::Main;
    EmptyTracks(hitter, {1});
    hitter.Animator()
        .PlayAnimation(GetCharAnimation(fromLeft ? Directions::Right : Directions::Left), 0, false)
        .SetTimeScale(AnimationSpeed())
        .OnComplete(this, [this, &hitter, fromLeft] {
            // By the time the swing ends the player may have left the court or no longer be placed
            // in it, and must not be put into the court's idle then.
            if (IsOccupiedByChar(hitter) && hitter.IsPlacedInOccupiableObject()) {
                EmptyTracks(hitter, {0});
                hitter.Animator()
                    .PlayAnimation(fromLeft ? CharAnimations::IdleRight : CharAnimations::IdleLeft, 0, true)
                    .SetTimeScale(AnimationSpeed());
            }
        });
    SetRandomHitType();

    const Seconds flight = AnimationDurationScale() * PATH_ANIM_DURATION;
    const CharControllerBase* receiver = TryGetChar(fromLeft ? Entry::Secondary : Entry::Main);
    // An adult about to head the ball acts before the flight ends. With a duration scale of 1 the
    // flight takes 0.85 s and the wait is 0.85 * 0.75 = 0.6375 s; for a hand hit, a receiver who
    // isn't an adult or an empty seat it is the full 0.85 s.
    const Seconds wait =
        receiver && receiver->IsAdult() && hitType == BallHitTypes::Head ? flight * STATE_DURATION_MODIFIER : flight;
    ballRenderer.Fly(FlightAlong(fromLeft ? ballPathLeftPositions : ballPathRightPositions),
                     fromLeft ? ballRotationToLeft : ballRotationToRight, flight, PATH_ANIM_DELAY, ballMoveEase);
    _customState = fromLeft ? VolleyballStates::HitFromRight : VolleyballStates::HitFromLeft;
    PlaySound(BeachToySound::VolleyballHit);
    return wait;
}

Seconds VolleyballCourt::OnSoloState() {
    // Solo play uses the hand hit, and storing it here means that a pass following it also opens
    // with the hand.
    hitType = BallHitTypes::Hand;
    const bool onLeft = _customState == VolleyballStates::SoloLeft;
    CharControllerBase& player = *TryGetChar(onLeft ? Entry::Main : Entry::Secondary);
    player.Animator().SetEmptyAnimation(1, SOLO_MIX_DURATION);
    player.Animator()
        .PlayAnimation(onLeft ? CharAnimations::BallHitRight01 : CharAnimations::BallHitLeft01, 0, false)
        .SetTimeScale(AnimationSpeed());
    PlaySound(BeachToySound::VolleyballHit);
    const Seconds flight = AnimationDurationScale() * PATH_ANIM_DURATION;
    ballRenderer.Bump((onLeft ? ballPointLeft : ballPointRight).Position(), flight, SOLO_ANIM_DELAY, ballMoveEase);
    return flight;
}

// A free seat decides first, so with both seats taken the lookups below can be dereferenced. A
// player about to merge is passed over: if the main one intends to merge, the other plays alone on
// the right. Otherwise the left player serves.
void VolleyballCourt::InitCustomState() {
    if (const std::optional<Entry> empty = TryGetEmptyEntry()) {
        _customState = empty == Entry::Main ? VolleyballStates::SoloRight : VolleyballStates::SoloLeft;
    } else if (TryGetChar(Entry::Main)->CurrentIntention() == IntentionType::Merge) {
        _customState = VolleyballStates::SoloRight;
    } else if (TryGetChar(Entry::Secondary)->CurrentIntention() == IntentionType::Merge) {
        _customState = VolleyballStates::SoloLeft;
    } else {
        _customState = VolleyballStates::HitFromLeft;
    }
    ResetBallPosition();
}

void VolleyballCourt::ResetBallPosition() {
    ballRenderer.RestAt((IsBallOnLeft() ? ballPathLeft : ballPathRight).front()->Position());
}

void VolleyballCourt::ToggleBallRenderer(bool isEnabled) {
    if (isEnabled) {
        ballRenderer.Show(BALL_APPEAR_ANIM_DURATION);
        ResetBallPosition();
    } else {
        // The ball is moved once the hiding is over, so that it doesn't jump to its resting place
        // while it can still be seen.
        ballRenderer.Hide(BALL_HIDE_ANIM_DURATION, [this] { ResetBallPosition(); });
    }
}

void VolleyballCourt::SetRandomHitType() {
    hitType = Random::Value() <= 0.5F ? BallHitTypes::Head : BallHitTypes::Hand;
}

// The direction is that of the ball: the left player sends it right, so a header from the main
// seat gives `BallHitRight02`.
CharAnimations VolleyballCourt::GetCharAnimation(Directions direction) const {
    using enum CharAnimations;
    const bool isHeader = hitType == BallHitTypes::Head;
    if (direction == Directions::Right) {
        return isHeader ? BallHitRight02 : BallHitRight01;
    }
    return isHeader ? BallHitLeft02 : BallHitLeft01;
}

void VolleyballCourt::PlaySound(BeachToySound sound) {
    SoundHandler().PlaySound(soundsPack->Clips(sound), 1, soundsPack->MixerGroup());
}

bool VolleyballCourt::IsBallOnLeft() const {
    return _customState == VolleyballStates::HitFromLeft || _customState == VolleyballStates::SoloLeft;
}

} // namespace lumbrook::hub
