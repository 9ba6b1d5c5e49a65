/*
 * Brings a character to its target spot and lets it blow bubbles there, alone or at a partner.
 * `OnIdle` walks until the spot is reached and blows at once if there is no partner. With a
 * partner, `Update` polls until both stand ready, and only the initiator's side begins. Animation
 * events then drive the bubbles and the partner's fall, while a timer ends the run.
 */
#include "game/hub/characters/intentions/bubble_blow_idle_intention.hpp"

#include "engine/core/random.hpp"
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
    IntentionBase::Start();
    _isWalkPutOff = false;
    // Before the walk is stopped, which reacts at once: with the last walk's target and the last run's flags it could
    // blow at the wrong spot, or never start the scene.
    _character.SetTargetPos(_targetPos);
    _bubbleBlowStarted = false;
    _skinEnabled = false;
    StopWalkingAndReact();
}

void BubbleBlowIdleIntention::Update() {
    ActorIntentionBase::Update();
    // The flag limits the scene to one start per run, since the pair stays ready on later updates.
    if (!_bubbleBlowStarted && IsPairReady()) {
        StartBubbleBlowAtPomble();
    }
}

void BubbleBlowIdleIntention::End() {
    ActorIntentionBase::End();
    // The waits are still found after the base `End`, because their map is renewed only in
    // `Start`.
    StopWait(_character);
    if (Partner()) {
        StopWait(*Partner());
    }
}

void BubbleBlowIdleIntention::StartBubbleBlowAtPomble() {
    _bubbleBlowStarted = true;
    const Directions direction = GetInitiatorCharacterDirection();
    // The partner faces against the blowing direction: a blower turned `Right` gets a partner
    // playing `IdleLeft`, later bumped with `BumpIntoLeft02`.
    Partner()->Animator().PlayLoop(direction == Directions::Right ? IdleLeft : IdleRight);
    StartBubbleBlowing(direction, true, [this, direction] { BowlPartnerOver(direction); });
}

void BubbleBlowIdleIntention::OnIdle() {
    if (!_character.IsAtTargetPosition()) {
        // With a partner and the spot reached, neither branch runs, and the start is left to
        // `Update`.
        TryWalk();
    } else if (!Partner()) {
        StartBubbleBlowing(Random::Pick(ValuesOf<Directions>()), false, {});
    }
}

void BubbleBlowIdleIntention::ClearIntentions() {
    // A dragged body keeps the pose that the drag gave it.
    if (_character.CurrentState() != CharState::Drag) {
        _character.Animator().FadeOutBody(0);
    }
    ClearSkinInfo();
    _character.StopBubbleBlowEffect();
    ActorIntentionBase::ClearIntentions();
}

bool BubbleBlowIdleIntention::IsPairReady() const {
    // A blower that was dropped here has to land first: its landing would replace the blowing animation, whose events
    // start the bubbles and the partner's bump, and the scene would run without either.
    return Partner() && _value->SpeakerType() == ActorRole::Responder && _character.IsIdle() &&
           !_character.IsMovementPaused() && _character.IsAtTargetPosition() && Partner()->IsIdle() &&
           Partner()->IsAtTargetPosition();
}

void BubbleBlowIdleIntention::StartBubbleBlowing(Directions direction, bool isAtOtherPomble,
                                                 std::function<void()> onStartBlowing) {
    _character.Animator().FadeOutBody(0);
    EnableSkinInfo();
    _character.Animator()
        .PlayAnimation(BlowingAnimation(direction, isAtOtherPomble))
        .OnEvent(Run(), [this, direction, isAtOtherPomble, onStartBlowing](std::string_view name) {
            if (name == "blowBubblesStart") {
                // A run without a partner passes an empty function, and calling that would throw.
                if (onStartBlowing) {
                    onStartBlowing();
                }
                _character.PlayBubbleBlowEffect(direction, isAtOtherPomble);
            } else if (name == "blowBubblesEnd") {
                _character.StopBubbleBlowEffect();
            }
        });
    // Counted from the start of the animation, not from its first event, so the run ends even if
    // no event arrives.
    StopBubbleBlowing(BLOWING_TIME);
}

void BubbleBlowIdleIntention::StopBubbleBlowing(Seconds seconds) {
    SetWait(_character, After(seconds, [this] {
                _character.Animator().FadeOutBody(0);
                ClearSkinInfo();
                // Needed when the time runs out before `blowBubblesEnd` has come.
                _character.StopBubbleBlowEffect();
                Finish();
            }));
}

void BubbleBlowIdleIntention::EnableSkinInfo() {
    _skinEnabled = true;
    _character.SetCustomItemSkin(ItemTypes::BubbleMaker, false);
}

void BubbleBlowIdleIntention::ClearSkinInfo() {
    // Several paths end up here, and the exchange lets only the first after `EnableSkinInfo`
    // restore the skin.
    if (std::exchange(_skinEnabled, false)) {
        _character.SetInitialSkin(true);
    }
}

void BubbleBlowIdleIntention::BowlPartnerOver(Directions direction) {
    // The call comes from an animation event, later than the readiness check, so the partner is
    // looked up again.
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
