#include "game/hub/characters/intentions/hold_position_intention.hpp"

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

using namespace engine;

void HoldPositionIntention::Start() {
    IntentionBase::Start();
    _atPosition = false;
    // Taken in a jump or on a seat, the place would hang in the air, and it would walk to it again without end.
    SetValue(_character.Position() * Vec3(1, 0, 1));
    Vec2i cell;
    if (!_character.IsCurrentCellNonWalkable(cell) && _character.IsWalking()) {
        _character.ChangeState(CharState::Idle);
    }
    ForceUpdateStateChange();
}

void HoldPositionIntention::OnStateChange(IState* /*currentState*/, IState* /*newState*/) {
    if (_character.IsPlacedInOccupiableObject()) {
        _character.ForceRemoveFromOccupiableObject();
    }
    if (!_character.IsIdle()) {
        return;
    }
    if (DistanceTo(Value()) <= MIN_DISTANCE) {
        _atPosition = true;
    } else if (std::optional<Vec3> target;
               _character.TryWalkTo(Value(), target, CellType::NonWalkable, CellType::NonWalkable, false)) {
        // Somebody may have taken the place meanwhile, and the walk ends beside it: that is where it holds.
        SetValue(*target);
    }
}

} // namespace lumbrook::hub
