/*
 * Turns a press on a seat or toy into an event that carries the finger's place in the world. Both
 * entry points go through one helper, which selects the object before it raises the event, and
 * then decide whether to let go of it at once.
 */
#include "game/hub/world/input/handlers/touchable_occupiable_object_handler.hpp"

#include "game/hub/toys/base/toy_base.hpp"

namespace lumbrook::hub {

using namespace engine;

void TouchableOccupiableObjectHandler::ProcessInputOfOccupiedObjectByChar(InputType inputType, Vec2 position,
                                                                          const InteractableCharBase& character) {
    auto* object = TryGetTouchable(inputType, position, IsObjectOccupied);
    if (object && object->IsOccupiedByChar(character)) {
        HandleSelectedOccupiableObject(*object, position);
        UnselectCurrentTouchableObject();
    }
}

void TouchableOccupiableObjectHandler::HandleClick(OccupiableObject& object, Vec2 position) {
    HandleSelectedOccupiableObject(object, position);
    // Read after the event, so a listener that seats or frees someone decides the branch.
    if (object.IsOccupied()) {
        UnselectCurrentTouchableObject();
    } else {
        SetInputState(InputState::DragCamera);
    }
}

void TouchableOccupiableObjectHandler::HandleSelectedOccupiableObject(OccupiableObject& object, Vec2 position) {
    const Vec3 worldPosition = CalculateWorldPosition(object, position);
    SelectTouchableObject(object);
    if (auto* toy = dynamic_cast<ToyBase*>(&object)) {
        ToyTouchStarted.Raise(*toy, worldPosition);
    } else {
        OccupiableObjectTouchStarted.Raise(object, worldPosition);
    }
}

} // namespace lumbrook::hub
