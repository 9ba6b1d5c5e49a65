/*
 * Sends an idle character to a spot beside a gift box, plays one attempt at opening it, and
 * finishes when that has played. Start picks the side, and OnStateChange then decides the next
 * step at each state change: finish, wait, move or play. _posAtGift ties the steps together, first
 * as the box's own position and, once GoToGift has found a free spot, as that spot.
 */
#include "game/hub/characters/intentions/try_open_gift_idle_intention.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/gift_box.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SLIDE_TIME = 0.1F;

} // namespace

void TryOpenGiftIdleIntention::Start() {
    IntentionBase::Start();
    if (_value) {
        _posAtGift = _value->GetNode().Position();
    }
    _selectedDirection = Random::Pick(ValuesOf<Directions>());
    StopWalkingAndReact();
}

void TryOpenGiftIdleIntention::OnStateChange(IState* /*currentState*/, IState* /*newState*/) {
    if (!_value || _character.CurrentState() == CharState::Drag) {
        Finish();
    } else if (!_character.IsIdle()) {
        // Still walking or otherwise busy; a later state change brings the decision back here.
        return;
    } else if (DistanceTo(_posAtGift) <= minDistance) {
        StartAnimation();
    } else {
        GoToGift();
    }
}

void TryOpenGiftIdleIntention::GoToGift() {
    const std::optional<Vec3> place = TryGetPlace();
    if (!place) {
        Finish();
        return;
    }
    _posAtGift = *place;
    if (_isInstant) {
        // The callback runs the decision again after the slide, so that StartAnimation gets its
        // turn.
        _character.SetPos(*place, SLIDE_TIME, WhileAlive(Run(), [this] { ForceUpdateStateChange(); }));
    } else {
        std::optional<Vec3> target;
        _character.TryWalkTo(*place, target, NO_CELL_TYPES);
    }
}

std::optional<Vec3> TryOpenGiftIdleIntention::TryGetPlace() const {
    const Vec3 direction = _selectedDirection == Directions::Right ? rightDirection : leftDirection;
    // The box's height is dropped and the offset runs diagonally: a box at (3, 0.5, 2) gives about
    // (3.71, 0, 2.71) on the right.
    const Vec3 place = _value->GetNode().Position() * Vec3(1, 0, 1) + distanceFromGift * direction;
    const Cell* cell = _gridSystem.TryGetCell(_gridSystem.GetCellPosition(place));
    return cell && !cell->isOccupied ? std::optional(place) : std::nullopt;
}

void TryOpenGiftIdleIntention::End() {
    IntentionBase::End();
    StopEndTimer();
}

void TryOpenGiftIdleIntention::StartAnimation() {
    // OnStateChange can lead here again while a timer runs, and the old one would cut the new
    // attempt short.
    StopEndTimer();
    CharSpineAnimator& animator = _character.Animator();
    animator.FadeOutBody();
    // Standing right of the box, it reaches to its left.
    const TrackEntry attempt =
        animator.PlayAnimation(_selectedDirection == Directions::Right ? OpenGiftLeftAnim : OpenGiftRightAnim);
    _character.TryPlaySound(CharacterSounds::AdultGiftboxTryOpen);
    EndIntention(attempt.Duration());
}

void TryOpenGiftIdleIntention::StopEndTimer() {
    _endTimer.Stop();
}

void TryOpenGiftIdleIntention::EndIntention(Seconds seconds) {
    _endTimer = After(seconds, [this] { Finish(); });
}

} // namespace lumbrook::hub
