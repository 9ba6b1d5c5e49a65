#include "game/hub/characters/intentions/actor_intention_base.hpp"

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

void ActorIntentionBase::Start() {
    IntentionBase::Start();
    _isWalkPutOff = false;
    StopWalkingAndReact();
}

void ActorIntentionBase::Update() {
    if (Partner() && Partner()->CurrentIntention() != Type()) {
        Finish();
    } else if (_isWalkPutOff && !_character.IsMovementPaused()) {
        _isWalkPutOff = false;
        if (_character.IsIdle()) {
            OnIdle();
        }
    }
}

void ActorIntentionBase::Cancel() {
    IntentionBase::Cancel();
    ClearIntentions();
}

void ActorIntentionBase::OnStateChange(IState* /*currentState*/, IState* /*newState*/) {
    if (_character.IsIdle()) {
        OnIdle();
    } else if (_character.CurrentState() == CharState::Drag) {
        Finish();
    } else {
        _character.ForceRemoveFromOccupiableObject();
    }
}

void ActorIntentionBase::ClearIntentions() {
    CharControllerBase* partner = Partner();
    _value.reset();
    _character.Animator().FadeOut(CharAnimationTracks::Emotion);
    // The next intention may be one that waits for the character to be idle.
    if (_character.IsTalking()) {
        _character.ChangeState(CharState::Idle);
    }
    // A partner that has taken up something else meanwhile is left to it, body and plans: set to none, one that waits
    // for a merge, or has been seated, would drop that. Its own intention is already another: that is how a run ends.
    if (partner && partner->CurrentIntention() == Type()) {
        partner->Animator().FadeOut(CharAnimationTracks::Movement);
        partner->SetCurrentIntention(IntentionType::None);
    }
}

void ActorIntentionBase::TryWalk() {
    _isWalkPutOff = _character.IsMovementPaused();
    if (_isWalkPutOff) {
        return;
    }
    std::optional<engine::Vec3> target;
    if (!_targetPos || !_character.TryWalkTo(*_targetPos, target)) {
        Finish();
        return;
    }
    // One who stands on the meeting point keeps it, and the walk ends beside it instead. The partner then waits for
    // this one there, or both would wait for ever for a place that neither can reach.
    _targetPos = *target;
    if (CharControllerBase* partner = Partner()) {
        if (auto* partners = partner->IntentionsManager().TryGetIntention<ActorIntentionBase>(Type());
            partners && partners->Partner() == &_character) {
            partners->_value->SetTargetPos(*_targetPos);
        }
    }
}

Directions ActorIntentionBase::GetInitiatorCharacterDirection() const {
    return _value && _character.Position().x > _value->TargetPos().x ? Directions::Left : Directions::Right;
}

} // namespace lumbrook::hub
