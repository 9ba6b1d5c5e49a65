/*
 * Takes a character through one stay in an occupiable object: reserve it, walk near, jump, sit,
 * and leave when the time is up. OnStateChange picks the step from the character's state, _isInToy
 * and the distance to _posAtToy, while Update counts down the stay. The reservation made in Start
 * is given up once the character takes its seat, or in End if it never gets that far.
 */
#include "game/hub/characters/intentions/use_item_intention.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"
#include "game/hub/world/occupancy/occupiable_objects_helper.hpp"

namespace lumbrook::hub {

using namespace engine;

void UseItemIntention::Start() {
    IntentionBase::Start();
    // Ended without giving it up, the intention would stay on with nothing to do, and the character stand frozen.
    if (!_value || (_value->IsOccupied() && !_value->IsOccupiedByChar(_character))) {
        Finish();
        return;
    }
    _value->SetReserved(true);
    _isInToy = false;
    _posAtToy = _value->GetNode().Position();
    ResetToyTime();
    _character.TimeInToyReset.Subscribe(Run(), [this] { ResetToyTime(); });
    StopWalkingAndReact();
}

void UseItemIntention::Update() {
    // The walk and the jump cost none of the stay; time runs only while the character is seated.
    if (!_character.IsPlacedInOccupiableObject()) {
        return;
    }
    _timeInToy -= Time::Delta();
    if (_timeInToy <= 0) {
        Finish();
    }
}

void UseItemIntention::End() {
    IntentionBase::End();
    if (_value) {
        _value->SetReserved(false);
    }
    _value = nullptr;
}

void UseItemIntention::OnStateChange(IState* /*currentState*/, IState* /*newState*/) {
    if (!_value) {
        return;
    }
    if (_character.CurrentState() == CharState::Drag) {
        Finish();
    } else if (_character.IsPlacedInOccupiableObject()) {
        OnSeated();
    } else if (!_character.IsIdle()) {
        return;
    } else if (_isInToy) {
        // Idle after the jump means a landing, so this comes before the distance test, which could
        // send the character walking again.
        TakeSeat();
    } else if (DistanceTo(_posAtToy) > MIN_DISTANCE) {
        Approach();
    } else {
        JumpIn();
    }
}

void UseItemIntention::ResetToyTime() {
    _timeInToy = Random::Range(MIN_TIME_IN_TOY, MAX_TIME_IN_TOY);
}

// Being seated somewhere is not enough: if this object does not count the character as its
// occupant, the character is taken out again.
void UseItemIntention::OnSeated() {
    if (_value->IsOccupiedByChar(_character)) {
        _value->SetReserved(false);
        _isInToy = true;
        ResetToyTime();
    } else {
        _character.ForceRemoveFromOccupiableObject();
    }
}

void UseItemIntention::Approach() {
    const Vec3 objectPosition = _value->GetNode().Position();
    const std::optional<Vec2i> beside = _gridSystem.GetClosestEmptyCellPosition(
        _character.Position(), objectPosition, CellType::Walkable | CellType::Restricted);
    // With no empty cell to be found, the walk aims at the object itself.
    const Vec3 target = beside ? _gridSystem.GetWorldPosition(*beside) : objectPosition;
    std::optional<Vec3> posAtToy;
    _character.TryWalkTo(target, posAtToy, NO_CELL_TYPES);
    _posAtToy = *posAtToy;
}

void UseItemIntention::JumpIn() {
    const std::optional<Vec3> seat = _value->TryGetTargetOfEmptyEntry();
    if (!seat) {
        Finish();
        return;
    }
    _character.SetTargetJumpPos(seat);
    // Set before the state changes, so that OnStateChange reads the next idle as a landing and
    // calls TakeSeat.
    _isInToy = true;
    _character.ChangeState(CharState::Jump);
    _character.TryRemoveFromAreaGrid();
}

void UseItemIntention::TakeSeat() {
    _value->SetReserved(false);
    // Idle after anything but the jump in means that the object has let the character go.
    if (_character.OldState() != CharState::Jump || _value->IsOccupied() ||
        !OccupiableObjectsHelper::HandleObjectOccupationByChar(_character, *_value, true)) {
        Finish();
    }
}

} // namespace lumbrook::hub
