#include "game/hub/characters/intentions/hold_position_intention.hpp"

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

using namespace engine;

void HoldPositionIntention::Start() {
    IntentionBase::Start();
    _atPosition = false;
    // It may be in a jump or on a seat just now.
    _value = _character.Position() * Vec3(1, 0, 1);
    StopWalkingAndReact();
}

void HoldPositionIntention::OnStateChange(IState* /*currentState*/, IState* /*newState*/) {
    _character.ForceRemoveFromOccupiableObject();
    if (!_character.IsIdle()) {
        return;
    }
    if (DistanceTo(_value) <= MIN_DISTANCE) {
        _atPosition = true;
    } else if (std::optional<Vec3> target; _character.TryWalkTo(_value, target)) {
        // Somebody may have taken the place meanwhile.
        _value = *target;
    }
}

} // namespace lumbrook::hub
