/*
 * Runs the hoop as a loop of two states: OnThrow draws whether the shot goes in and sends the ball
 * off, then OnHit shows and sounds the result and sets up the next throw. The two share willHit,
 * which must be drawn before OnHit reads it. Each state returns its length in seconds, divided by
 * the animation speed so that faster play shortens the cycle.
 */
#include "game/hub/toys/yard/basketball.hpp"

#include "engine/core/random.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_ball.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr std::array SCORES = {BasketballAnimation::Score01, BasketballAnimation::Score02,
                               BasketballAnimation::Score03};

} // namespace

Basketball::Basketball(const RiggedToyDefinition& definition, Parts parts)
    : ToySpineAnimatorBase(definition), ballRenderer(parts.ballRenderer), ballPathHit(std::move(parts.ballPathHit)),
      ballPathMiss(std::move(parts.ballPathMiss)), ballMoveEase(std::move(parts.ballMoveEase)),
      soundsPack(parts.soundsPack), BALL_ROTATION(0, 0, -90) {}

void Basketball::Init(const EnergyAccumulationDataHolder& energyAccumulationData) {
    ToySpineAnimatorBase::Init(energyAccumulationData);
    Animator().PlayAnimation(BasketballAnimation::Idle, 0, true);
    // The flights are worked out once, from where the path nodes stand now; moving the nodes later
    // does not change them.
    ballPathHitPositions = FlightPositions(ballPathHit);
    ballPathMissPositions = FlightPositions(ballPathMiss);
    ResetBallPosition();
}

Seconds Basketball::GetStateAction(BasketballState state) {
    switch (state) {
    case BasketballState::Throw: return OnThrow();
    case BasketballState::HitOrMiss: return OnHit();
    }
    throw std::out_of_range("_state");
}

void Basketball::OnInteractionStarted(CharControllerBase& character) {
    _customState = BasketballState::Throw;
    EmptyTracks(character);
}

void Basketball::OnInteractionEnded(CharControllerBase&) {
    ToggleBallRenderer(false);
    Animator().PlayAnimation(BasketballAnimation::Idle, 0, true);
}

void Basketball::OnInteractionInterrupted() {
    ToggleBallRenderer(false);
}

// Needs a main character in place, since it is dereferenced at once.
Seconds Basketball::OnThrow() {
    CharControllerBase& character = *MainChar();
    const float speed = AnimationSpeed();
    ToggleBallRenderer(true);
    const bool firstThrow = Random::Value() > 0.5F;
    EmptyTracks(character, {1, 0});
    character.Animator()
        .PlayAnimation(firstThrow ? CharAnimations::BasketballThrowLeft01 : CharAnimations::BasketballThrowLeft02, 0,
                       false)
        .SetTimeScale(speed);
    character.Animator().QueueAnimation(CharAnimations::basketballThrowIdle, 0, true, 0).SetTimeScale(speed);
    PlaySound(CharacterSounds::BasketballThrow, character.SoundPack(), character.GetNode().Position());

    // Drawn before the flight because it picks the path, and kept for OnHit: a draw of 0.6 scores,
    // one of 0.8 misses.
    willHit = Random::Value() < HIT_CHANCE;
    // Anyone but an adult lets go sooner: at speed 1 the flight starts after 0.4 - 0.2 = 0.2 s and
    // the state lasts 0.775 s, against 0.4 s and 0.975 s for an adult.
    const Seconds headStart = character.IsAdult() ? 0 : BLOB_DELAY_REDUCTION;
    ballRenderer.Fly(FlightAlong(willHit ? ballPathHitPositions : ballPathMissPositions), BALL_ROTATION,
                     PATH_ANIM_DURATION / speed, (PATH_ANIM_DELAY - headStart) / speed, ballMoveEase);
    _customState = BasketballState::HitOrMiss;
    return THROW_STATE_DURATION_BASE / speed - headStart;
}

Seconds Basketball::OnHit() {
    Animator().PlayAnimation(GetBasketballAnimation()).SetTimeScale(AnimationSpeed());
    Animator().QueueAnimation(BasketballAnimation::Idle, 0, true);
    PlaySound(willHit ? YardToySound::BasketballScore : YardToySound::BasketballMiss, *soundsPack,
              GetNode().Position());
    ToggleBallRenderer(false);
    _customState = BasketballState::Throw;
    // At speed 2 the result shows for 0.9 / 2 = 0.45 s.
    return HIT_STATE_DURATION_BASE / AnimationSpeed();
}

void Basketball::ToggleBallRenderer(bool isEnabled) {
    if (isEnabled) {
        ballRenderer.Show(BALL_APPEAR_ANIM_DURATION);
        ResetBallPosition();
    } else {
        // Moving the ball back is left to the callback, so that it fades where it is instead of
        // jumping to the start first.
        ballRenderer.Hide(BALL_HIDE_ANIM_DURATION, [this] { ResetBallPosition(); });
    }
}

// The ball waits at the same spot before a hit or a miss, so the missing path must have at least
// one node.
void Basketball::ResetBallPosition() {
    ballRenderer.RestAt(ballPathMiss.front()->Position());
}

BasketballAnimation Basketball::GetBasketballAnimation() const {
    return willHit ? Random::Pick(SCORES) : BasketballAnimation::Miss;
}

} // namespace lumbrook::hub
