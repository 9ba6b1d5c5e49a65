/*
 * Takes one character through a party, driven by its state changes. The first idle dresses it and
 * sends it running to its spot, and the next idle, on arrival, starts the dance. The rider of the
 * disco ball skips the run: Update holds it at its spot and starts its dance by the timer. Start
 * resets the flags that tell these phases apart, and End undoes skin, seat and walk type.
 */
#include "game/hub/characters/parties/celebration_intention.hpp"

#include "engine/core/random.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/characters/animation/char_effects.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/parties/spot.hpp"

namespace lumbrook::hub {

using namespace engine;

using enum CharAnimations;
using enum ItemTypes;

namespace {

constexpr Seconds DISCO_BALL_DANCE_DELAY = 5;

// The order matters, because blobs draw only from the first three. Fewer names than the count
// would still compile and leave zero values at the end.
constexpr std::array<CharAnimations, CelebrationIntention::TOTAL_ADULT_DANCE_ANIMS_COUNT> DANCES{
    Dance1, Dance2, Dance3, Dance4, Dance5, Dance6, Dance7, Dance8};

} // namespace

bool CelebrationIntention::IsDiscoBallDanceEnabled() const {
    return !_isDancing && _intentionTimer >= DISCO_BALL_DANCE_DELAY;
}

void CelebrationIntention::Start() {
    IntentionBase::Start();
    _intentionTimer = 0;
    _isDancing = false;
    _hasPlayedSound = false;
    _isReadyToCelebrate = false;
    _soundDelay = Random::Range(RANDOM_SOUND_DELAY_RANGE.x, RANDOM_SOUND_DELAY_RANGE.y);
    // A spot at x 2 and a character at x 5 give Right, the side it comes from; equal x gives Right
    // as well.
    _moveDirection = _value->Position().x <= _character.Position().x ? Directions::Right : Directions::Left;
    // Comes last, because the state handling reads the flags and the side set above.
    ForceUpdateStateChange();
}

void CelebrationIntention::Update() {
    if (_character.IsIdle()) {
        if (_isPlacedOnDiscoBall) {
            // Runs before the cheer, since its shout counts as one. With a sound delay of 10 the
            // rider shouts at 5 and does not cheer later; with a delay of 3 it cheers at 3 and
            // still shouts at 5.
            RideDiscoBall();
        }
        if (IsSoundEnabled()) {
            Cheer();
        }
    }
    // Counts on while the character walks, so both delays run from Start, and a cheer that falls
    // due on the way waits for the next idle.
    _intentionTimer += Time::Delta();
}

void CelebrationIntention::End() {
    if (_isPlacedOnDiscoBall) {
        _character.PutOnGround();
        // CelebrationHandler switches the collider off when it seats the rider.
        _character.EnableInteractableCollider();
    }
    if (_isCustomSkinApplied) {
        _character.SetInitialSkin(true);
    }
    _character.SetWalkType(CharControllerBase::WalkType::Normal);
    _character.Animator().FadeOut(CharAnimationTracks::Movement);
    IntentionBase::End();
}

void CelebrationIntention::OnStateChange(IState* /*currentState*/, IState* /*newState*/) {
    if (_character.IsIdle()) {
        OnIdle();
    } else if (_character.CurrentState() == CharState::Drag) {
        // Freed before the intention finishes, so that the spot is not kept by one who has left.
        _value->SetOccupiedBy(nullptr);
        Finish();
    } else if (!_isReadyToCelebrate && (_character.IsWalking() || _character.IsTalking())) {
        _character.ChangeState(CharState::Idle);
    } else {
        _character.ForceRemoveFromOccupiableObject();
    }
}

void CelebrationIntention::OnIdle() {
    // The disco-ball dancer is dressed afresh each time it comes to rest; the others only before they run to their
    // spot.
    if (_isPlacedOnDiscoBall) {
        _isReadyToCelebrate = true;
        PutOnPartyItems();
    } else if (_isReadyToCelebrate) {
        PlayCelebrateAnimation();
        _isDancing = true;
    } else {
        // Set before the walk starts: OnStateChange turns a walker that is not ready back to idle,
        // and would stop this very run.
        _isReadyToCelebrate = true;
        PutOnPartyItems();
        std::optional<Vec3> target;
        _character.TryWalkTo(_value->Position(), target, CellType::NonWalkable, CellType::NonWalkable, true);
    }
}

void CelebrationIntention::RideDiscoBall() {
    if (IsDiscoBallDanceEnabled()) {
        _isDancing = true;
        CharSpineAnimator& animator = _character.Animator();
        animator.ClearTrack(CharAnimationTracks::Movement);
        animator.ClearTrackAndResetPose(CharAnimationTracks::Full);
        animator.PlayAnimation(DiscoBallSit01);
        animator.QueueLoop(DiscoBallSit02).SetMixDuration(DISCO_BALL_DANCE_MIX);
        animator.SpineRenderer().SetSlotsToSetupPose();
        PlayCharacterSound(CharacterSounds::AdultShout, 1);
    }
    // Set on each idle update, so the rider moves along when its spot follows a node.
    _character.SetPosition(_value->Position() - Vec3(0, 0, DISCO_BALL_POS_Z_OFFSET));
}

void CelebrationIntention::PutOnPartyItems() {
    if (!_isCustomSkinApplied) {
        return;
    }
    _character.SetCustomPartyClothSkin(Random::Pick(partyClothes), true, false);
    // Blobs get glowsticks without a draw; balloons go to adults alone.
    if (!_character.IsAdult() || Random::Chance(GLOWSTICKS_SKIN_APPLY_CHANCE)) {
        _character.SetCustomItemSkin(Random::Pick(glowsticksLeftHand), true);
        _character.SetCustomItemSkin(Random::Pick(glowsticksRightHand), true);
    } else {
        _character.SetCustomItemSkin(
            Random::Pick(_moveDirection == Directions::Right ? balloonsRightHand : balloonsLeftHand), true);
    }
}

void CelebrationIntention::PlayCelebrateAnimation() {
    if (_character.IsAdult()) {
        PlayRandomDance();
        return;
    }
    _character.Animator().FadeOutBody();
    _character.Animator()
        .PlayAnimation(_moveDirection == Directions::Right ? BumpIntoRight02 : BumpIntoLeft02)
        .OnComplete(Run(), [this] { PlayRandomDance(); });
}

void CelebrationIntention::PlayRandomDance() {
    const CharAnimations dance = DANCES.at(
        Random::Range(0, _character.IsAdult() ? TOTAL_ADULT_DANCE_ANIMS_COUNT : TOTAL_BLOB_DANCE_ANIMS_COUNT));
    CharSpineAnimator& animator = _character.Animator();
    animator.FadeOut(CharAnimationTracks::Full);
    if (_character.IsAdult()) {
        animator.PlayLoop(dance);
        animator.SpineRenderer().SetSlotsToSetupPose();
    } else {
        animator.FadeOut(CharAnimationTracks::Movement);
        animator.QueueLoop(dance);
    }
    // Only a dressed dancer holds glowsticks.
    if (!_isCustomSkinApplied) {
        return;
    }
    // Dance4 and Dance7 have no entry and light nothing, while Dance6 and Dance8 light the left
    // hand alone.
    if (const auto hands = animationsWithGlowsticks.find(dance); hands != animationsWithGlowsticks.end()) {
        for (const Directions hand : hands->second) {
            _character.PlayGlowsticksEffect(hand);
        }
    }
}

void CelebrationIntention::Cheer() {
    if (!_character.IsAdult()) {
        PlayCharacterSound(CharacterSounds::BlobHappy, BLOB_SOUND_VOLUME);
    } else {
        PlayCharacterSound(Random::Chance(CHARACTER_SHOUT_SOUND_CHANCE) ? CharacterSounds::AdultLaugh
                                                                        : CharacterSounds::AdultShout,
                           ADULT_SOUND_VOLUME);
    }
}

void CelebrationIntention::PlayCharacterSound(CharacterSounds sound, float volume) {
    _hasPlayedSound = true;
    PlaySound(sound, _character.Position(), volume);
}

} // namespace lumbrook::hub
