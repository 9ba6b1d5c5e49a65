#include "game/hub/characters/intentions/bubble_blow_idle_intention.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/animation/char_effects.hpp"
#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

using namespace engine;

using enum CharAnimations;

namespace {

constexpr Seconds BLOWING_TIME = 6.7F;

CharAnimations BlowingAnimation(Directions direction, bool isAtOtherPomble) {
    if (direction == Directions::Left) {
        return isAtOtherPomble ? IdleBlowBubblesLeft02 : IdleBlowBubblesLeft01;
    }
    return isAtOtherPomble ? IdleBlowBubblesRight02 : IdleBlowBubblesRight01;
}

} // namespace

void BubbleBlowIdleIntention::Start() {
    _character.SetTargetPos(_targetPos);
    _bubbleBlowStarted = false;
    ActorIntentionBase::Start();
}

void BubbleBlowIdleIntention::Update() {
    ActorIntentionBase::Update();
    if (!_bubbleBlowStarted && IsPairReady()) {
        StartBubbleBlowAtPomble();
    }
}

void BubbleBlowIdleIntention::StartBubbleBlowAtPomble() {
    const Directions direction = GetInitiatorCharacterDirection();
    Partner()->Animator().PlayLoop(direction == Directions::Right ? IdleLeft : IdleRight);
    StartBubbleBlowing(direction);
}

void BubbleBlowIdleIntention::OnIdle() {
    if (!_character.IsAtTargetPosition()) {
        TryWalk();
    } else if (!Partner()) {
        StartBubbleBlowing(Random::Pick(ValuesOf<Directions>()));
    }
}

void BubbleBlowIdleIntention::ClearIntentions() {
    // In any other state the body is not playing this scene.
    if (_character.IsIdle()) {
        _character.Animator().FadeOutBody(0);
    }
    ClearSkinInfo();
    _character.Effects().StopBubbleBlowEffect();
    ActorIntentionBase::ClearIntentions();
}

bool BubbleBlowIdleIntention::IsPairReady() const {
    // A blower that was dropped here has to land first, or the landing would replace its animation.
    return Partner() && _value->speakerType == ActorRole::Responder && _character.IsIdle() &&
           !_character.IsMovementPaused() && _character.IsAtTargetPosition() && Partner()->IsIdle() &&
           Partner()->IsAtTargetPosition();
}

void BubbleBlowIdleIntention::StartBubbleBlowing(Directions direction) {
    _character.Animator().FadeOutBody(0);
    EnableSkinInfo();
    _character.Animator()
        .PlayAnimation(BlowingAnimation(direction, Partner() != nullptr))
        .OnEvent(Run(), [this, direction](std::string_view name) {
            if (name == "blowBubblesStart") {
                BowlPartnerOver(direction);
                _character.Effects().PlayBubbleBlowEffect(direction, Partner() != nullptr);
            } else if (name == "blowBubblesEnd") {
                _character.Effects().StopBubbleBlowEffect();
            }
        });
    StopBubbleBlowing(BLOWING_TIME);
}

void BubbleBlowIdleIntention::StopBubbleBlowing(Seconds seconds) {
    After(seconds, [this] { Finish(); });
}

void BubbleBlowIdleIntention::EnableSkinInfo() {
    _bubbleBlowStarted = true;
    _character.SetCustomItemSkin(ItemTypes::BubbleMaker, false);
}

void BubbleBlowIdleIntention::ClearSkinInfo() {
    if (std::exchange(_bubbleBlowStarted, false)) {
        _character.SetInitialSkin(true);
    }
}

void BubbleBlowIdleIntention::BowlPartnerOver(Directions direction) {
    if (!Partner()) {
        return;
    }
    CharSpineAnimator& animator = Partner()->Animator();
    animator.FadeOutBody(0);
    animator.PlayAnimation(direction == Directions::Right ? BumpIntoLeft02 : BumpIntoRight02)
        .OnComplete(Run(), [&animator] {
            animator.FadeOut(CharAnimationTracks::Full);
            animator.PlayLoop(IdleDizzy);
        });
}

} // namespace lumbrook::hub
