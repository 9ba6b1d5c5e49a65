/*
 * Keeps a possible merge partner waiting in place while another character is dragged, and puts it
 * back into its former life afterwards. Start notes the state and seat it came from, and Value()
 * holds the place where it should wait. OnStateChange steers it back to a paused idle there, while
 * the overlap events switch between the excited and the calm look. End uses the noted state to
 * choose between the seat, plain idling and walking off.
 */
#include "game/hub/characters/merging/merge_intention.hpp"

#include "game/hub/characters/merging/merge_hint_controller.hpp"
#include "game/hub/characters/talk/talk_bubble.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"

namespace lumbrook::hub {

using namespace engine;

CharAnimations MergeIntention::CurrentIdleAnim() const {
    return _character.CurrentIdleAnim();
}

void MergeIntention::Start() {
    IntentionBase::Start();
    _isWalking = false;
    // Noted before anything below changes the state, since End and OnOverlapEnded both depend on
    // it.
    _startingState = _character.CurrentState();
    _occupiedObject = _character.GetOccupiedObjectByChar();
    // These events reach both characters of a pair; this intention answers just for the one that
    // is not dragged.
    _character.MergeOverlapStarted.Subscribe(Run(), [this](bool isDragged) {
        if (!isDragged) {
            OnOverlapStarted();
        }
    });
    _character.MergeOverlapEnded.Subscribe(Run(), [this](bool isDragged) {
        if (!isDragged) {
            OnOverlapEnded();
        }
    });
    SetValue(_character.Position());
    _character.TryRemoveFromAreaGrid();
    _character.HintController().ToggleActiveMergeState(false);
    // Seated and eating characters keep their place and height; others are put on the ground and
    // sent to a walkable cell if they can reach one.
    if (_startingState != CharState::InOccupiedObject && _startingState != CharState::Eat) {
        _character.PutOnGround();
        TryWalkToOpenGround();
    }
    // Handles the present state at once, as no change may come by itself to set the waiting going.
    ForceUpdateStateChange();
}

void MergeIntention::End() {
    IntentionBase::End();
    _isWalking = false;
    _character.Animator().FadeOutBody();
    _character.Animator().PlayLoop(CharAnimations::Idle);
    switch (_startingState) {
    case CharState::InOccupiedObject:
        // Put back into a seat that has let go of it meanwhile, it would sit on nothing and never get up.
        if (_occupiedObject && _occupiedObject->IsOccupiedByChar(_character)) {
            _character.ChangeState(CharState::InOccupiedObject);
            _occupiedObject->ReinitializeState();
            // Returns before the changes to Idle below, which would take it out of its seat state
            // again.
            return;
        }
        // It waited at the seat's height; left there, it would stand in the air.
        _character.PutOnGround();
        _character.ChangeState(CharState::Idle);
        break;
    case CharState::JumpOutOfObject:
    case CharState::Jump:
    case CharState::Eat:
        _character.ChangeState(CharState::Idle);
        _character.TryForceWalk();
        break;
    default: _character.ChangeState(CharState::Idle); break;
    }
}

void MergeIntention::OnStateChange(IState* currentState, IState* newState) {
    IntentionBase::OnStateChange(currentState, newState);
    _character.TalkBubble().HideBubble();
    Vec2i cell;
    switch (_character.CurrentState()) {
    case CharState::InOccupiedObject:
        // The seat's interaction is interrupted, but the character stays at the seat while it
        // waits in Idle, the state that OnIdle handles.
        if (_occupiedObject) {
            _occupiedObject->InterruptInteraction();
            _character.ChangeState(CharState::Idle);
        }
        break;
    case CharState::Walk:
        // Once on walkable ground it stops and makes that its waiting place. On a non-walkable
        // cell it keeps walking, so that it does not halt where it cannot stand.
        if (!_character.IsCurrentCellNonWalkable(cell)) {
            SetValue(_character.Position());
            _character.ChangeState(CharState::Idle);
            _character.StopAndPauseMove(false);
        }
        break;
    case CharState::Idle: OnIdle(); break;
    default: break;
    }
}

void MergeIntention::OnIdle() {
    _character.Animator().FadeOutBody();
    // A pause means that it has already been brought to a stop, so just the idle loop is needed.
    if (_character.IsMovementPaused()) {
        _character.Animator().PlayLoop(CurrentIdleAnim());
    } else if (DistanceTo(Value()) > MIN_DISTANCE) {
        _character.ResumeMove(false);
        // The first time it walks back to its place. If it turns idle again and is still too far
        // away, the walk did not get there, and it is set on the spot directly, which avoids
        // endless attempts.
        if (std::exchange(_isWalking, true)) {
            _character.SetPosition(Value());
        } else {
            std::optional<Vec3> target;
            _character.TryWalkTo(Value(), target, CellType::NonWalkable, CellType::NonWalkable, false);
        }
    } else {
        // Near enough: from here on the pause keeps it in place, and the movement track is cleared
        // so that no walking pose lingers.
        _character.StopAndPauseMove(false);
        _character.Animator().ClearTrack(CharAnimationTracks::Movement);
        _character.Animator().PlayLoop(CurrentIdleAnim());
    }
}

void MergeIntention::OnOverlapStarted() {
    _character.StopAndPauseMove(false);
    _character.ChangeState(CharState::Idle);
    // Allows a fresh walk after the overlap, where a leftover true would make OnIdle skip to the
    // direct move.
    _isWalking = false;
    _character.Animator().FadeOutBody();
    // Just the animation loops; the state stays Idle, so no real jump begins.
    _character.Animator().PlayLoop(CharAnimations::Jump);
    _character.HintController().ToggleActiveMergeState(true);
}

void MergeIntention::OnOverlapEnded() {
    _character.HintController().ToggleActiveMergeState(false);
    _character.TryRemoveFromAreaGrid();
    Vec2i cell;
    // A seat may well lie on a non-walkable cell, so a character that came from one stays put
    // instead of walking off.
    if (!_character.IsCurrentCellNonWalkable(cell) || _startingState == CharState::InOccupiedObject) {
        _character.Animator().FadeOutBody();
        _character.Animator().PlayLoop(CurrentIdleAnim());
    } else if (TryWalkToOpenGround()) {
        _character.Animator().ClearTrack(CharAnimationTracks::Full);
        _character.Animator().FadeOut(CharAnimationTracks::Movement);
        // Undoes the pause from OnOverlapStarted, without which the new walk would not proceed.
        _character.ResumeMove(false);
    }
}

bool MergeIntention::TryWalkToOpenGround() {
    std::optional<Vec3> ground;
    if (!_character.TryWalkToNearestWalkableCell(ground, false)) {
        return false;
    }
    // The walk's end becomes the waiting place that OnIdle measures against. If no end is
    // reported, the former place stays.
    SetValue(ground.value_or(Value()));
    return true;
}

} // namespace lumbrook::hub
