/*
 * Pairs the selected object's touch start with its touch end, and finds the world point under the
 * finger.
 */
#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"

#include "game/hub/world/input/input_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

void TouchableObjectHandlerState::SelectTouchableObject(TouchableObjectBase& object) {
    _selectedObject = &object;
    InputManager::HandleTouchableObjectTouchStart(object);
}

void TouchableObjectHandlerState::UnselectCurrentTouchableObject() {
    // Emptied first, so a repeated call sends nothing; an object that is gone gives null and is
    // skipped.
    if (TouchableObjectBase* selected = std::exchange(_selectedObject, {}).Get()) {
        InputManager::HandleTouchableObjectTouchEnd(*selected);
    }
}

// An object at z 10 is given a view depth of 13.
Vec3 TouchableObjectHandlerState::CalculateWorldPosition(const TouchableObjectBase& object, Vec2 position) const {
    return _touchableDetector.GetScreenToWorldPosition(
        {position, object.GetNode().Position().z + CAMERA_CLIP_PLANE_OFFSET});
}

} // namespace lumbrook::hub
