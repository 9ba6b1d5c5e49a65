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
    _startingState = _character.CurrentState();
    _occupiedObject = _character.GetOccupiedObjectByChar();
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
    _character.TryRemoveFromAreaGrid();
    _character.HintController().ToggleActiveMergeState(false);

    const bool staysPut = _character.IsPlacedInOccupiableObject() || _character.IsEating();
    if (!staysPut) {
        _character.PutOnGround();
    }
    _value = _character.Position();
    if (!staysPut) {
        TryWalkToOpenGround();
    }
    ForceUpdateStateChange();
}

void MergeIntention::End() {
    IntentionBase::End();
    _character.Animator().FadeOutBody();
    _character.Animator().PlayLoop(CharAnimations::Idle);
    if (_occupiedObject && _occupiedObject->IsOccupiedByChar(_character)) {
        _character.ChangeState(CharState::InOccupiedObject);
        _occupiedObject->ReinitializeState();
        return;
    }
    // An object may have let go of it while it waited up there.
    _character.PutOnGround();
    _character.ChangeState(CharState::Idle);
    if (_startingState == CharState::JumpOutOfObject || _startingState == CharState::Jump ||
        _startingState == CharState::Eat) {
        _character.TryForceWalk();
    }
}

void MergeIntention::OnStateChange(IState* /*currentState*/, IState* /*newState*/) {
    _character.TalkBubble().HideBubble();
    Vec2i cell;
    if (_character.IsIdle()) {
        OnIdle();
    } else if (_character.IsPlacedInOccupiableObject() && _occupiedObject) {
        _occupiedObject->InterruptInteraction();
        _character.ChangeState(CharState::Idle);
    } else if (_character.IsWalking() && !_character.IsCurrentCellNonWalkable(cell)) {
        _value = _character.Position();
        _character.ChangeState(CharState::Idle);
        _character.StopAndPauseMove(false);
    }
}

void MergeIntention::OnIdle() {
    if (_character.IsMovementPaused() || DistanceTo(_value) <= MIN_DISTANCE) {
        _character.StopAndPauseMove(false);
        PlayWaitingAnimation();
    } else if (std::exchange(_isWalking, true)) {
        _character.SetPosition(_value);
    } else {
        std::optional<Vec3> target;
        _character.TryWalkTo(_value, target);
    }
}

void MergeIntention::OnOverlapStarted() {
    _character.StopAndPauseMove(false);
    _character.ChangeState(CharState::Idle);
    _isWalking = false;
    _character.Animator().FadeOutBody();
    _character.Animator().PlayLoop(CharAnimations::Jump);
    _character.HintController().ToggleActiveMergeState(true);
}

void MergeIntention::OnOverlapEnded() {
    _character.HintController().ToggleActiveMergeState(false);
    _character.TryRemoveFromAreaGrid();
    if (_startingState != CharState::InOccupiedObject && TryWalkToOpenGround()) {
        _character.ResumeMove(false);
    } else {
        PlayWaitingAnimation();
    }
}

bool MergeIntention::TryWalkToOpenGround() {
    std::optional<Vec3> ground;
    const bool isWalking = _character.TryWalkToNearestWalkableCell(ground, false);
    _value = ground.value_or(_value);
    return isWalking;
}

void MergeIntention::PlayWaitingAnimation() {
    _character.Animator().FadeOutBody();
    _character.Animator().PlayLoop(CurrentIdleAnim());
}

} // namespace lumbrook::hub
