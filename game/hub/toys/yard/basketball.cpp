#include "game/hub/toys/yard/basketball.hpp"

#include "engine/core/random.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_ball.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds THROW_STATE_DURATION_BASE = 0.975F;
constexpr Seconds HIT_STATE_DURATION_BASE = 0.9F;
constexpr Seconds PATH_ANIM_DURATION = 0.75F;
constexpr Seconds PATH_ANIM_DELAY = 0.4F;
constexpr Seconds BLOB_DELAY_REDUCTION = 0.2F;
constexpr float HIT_CHANCE = 0.75F;
constexpr float BALL_ROTATION = -90;
constexpr std::array THROWS = {CharAnimations::BasketballThrowLeft01, CharAnimations::BasketballThrowLeft02};
constexpr std::array SCORES = {BasketballAnimation::Score01, BasketballAnimation::Score02,
                               BasketballAnimation::Score03};

} // namespace

void Basketball::Init(const EnergyAccumulationDataHolder& data) {
    ToySpineAnimatorBase::Init(data);
    Animator().PlayAnimation(BasketballAnimation::Idle, 0, true);
}

Seconds Basketball::GetStateAction(BasketballState state) {
    return state == BasketballState::Throw ? OnThrow() : OnHit();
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

Seconds Basketball::OnThrow() {
    CharControllerBase& character = *MainChar();
    const float speed = AnimationSpeed();
    ToggleBallRenderer(true);
    EmptyTracks(character, {1, 0});
    character.Animator().PlayAnimation(Random::Pick(THROWS), 0, false).SetTimeScale(speed);
    character.Animator().QueueAnimation(CharAnimations::basketballThrowIdle, 0, true, 0).SetTimeScale(speed);
    PlaySound(CharacterSounds::BasketballThrow, character.GetNode().Position());

    _willHit = Random::Chance(HIT_CHANCE);
    const Seconds headStart = character.IsAdult() ? 0 : BLOB_DELAY_REDUCTION;
    _parts.ball.Fly(_willHit ? _parts.ballPathHit : _parts.ballPathMiss, BALL_ROTATION, PATH_ANIM_DURATION / speed,
                    (PATH_ANIM_DELAY - headStart) / speed);
    _customState = BasketballState::HitOrMiss;
    return THROW_STATE_DURATION_BASE / speed - headStart;
}

Seconds Basketball::OnHit() {
    Animator().PlayAnimation(GetBasketballAnimation()).SetTimeScale(AnimationSpeed());
    Animator().QueueAnimation(BasketballAnimation::Idle, 0, true);
    PlaySound(_willHit ? YardToySound::BasketballScore : YardToySound::BasketballMiss, GetNode().Position());
    ToggleBallRenderer(false);
    _customState = BasketballState::Throw;
    return HIT_STATE_DURATION_BASE / AnimationSpeed();
}

void Basketball::ToggleBallRenderer(bool isEnabled) {
    isEnabled ? _parts.ball.Show() : _parts.ball.Hide();
}

BasketballAnimation Basketball::GetBasketballAnimation() const {
    return _willHit ? Random::Pick(SCORES) : BasketballAnimation::Miss;
}

} // namespace lumbrook::hub
