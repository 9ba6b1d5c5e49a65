/*
 * Keeps a character and the object it sits on in step by telling both of every seating and
 * unseating. Handing a seat over combines the two: the old occupant is unseated, then the new one
 * goes through the same empty-seat check as anyone else.
 */
#include "game/hub/world/occupancy/occupiable_objects_helper.hpp"

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"

namespace lumbrook::hub {

using namespace engine;

bool OccupiableObjectsHelper::HandleObjectOccupationByChar(CharControllerBase& character, OccupiableObject& object,
                                                           bool updateCharStateOnly) {
    // The last seat may have been taken since the character was sent or dragged here.
    if (!object.IsAnyEntryEmpty()) {
        // Neither side has been told anything yet, so a refusal leaves nothing to undo.
        return false;
    }
    if (updateCharStateOnly) {
        character.ChangeState(CharState::InOccupiedObject);
    } else {
        character.OccupyObject(object);
    }
    object.BeginInteraction(character);
    return true;
}

void OccupiableObjectsHelper::HandleObjectUnoccupationByChar(CharControllerBase& character, OccupiableObject& object,
                                                             bool immediately) {
    character.UnoccupyObject(immediately);
    object.StopInteraction(character, immediately);
}

void OccupiableObjectsHelper::HandOverSeat(CharControllerBase& oldChar, CharControllerBase& newChar,
                                           OccupiableObject& object) {
    if (object.IsOccupiedByChar(oldChar)) {
        // The old occupant must go first, or an object with all its seats taken would turn the new
        // one away.
        HandleObjectUnoccupationByChar(oldChar, object, true);
        HandleObjectOccupationByChar(newChar, object, false);
    }
}

} // namespace lumbrook::hub
