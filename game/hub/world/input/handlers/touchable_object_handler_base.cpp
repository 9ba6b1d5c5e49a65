#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"

#include "game/hub/world/input/input_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// The view depth of a thing on the ground is about this much more than its z.
constexpr float CAMERA_CLIP_PLANE_OFFSET = 3;

} // namespace

void TouchableObjectHandlerBase::ClearInput() {
    if (_selectedObject && !_hasCameraMoved) {
        HandleInputCancellation(*_selectedObject);
    }
    UnselectCurrentTouchableObject();
}

void TouchableObjectHandlerBase::SelectTouchableObject(TouchableObjectBase& object) {
    _selectedObject = &object;
    InputManager::HandleTouchableObjectTouchStart(object);
}

void TouchableObjectHandlerBase::UnselectCurrentTouchableObject() {
    if (TouchableObjectBase* selected = std::exchange(_selectedObject, {}).Get()) {
        InputManager::HandleTouchableObjectTouchEnd(*selected);
    }
}

Vec3 TouchableObjectHandlerBase::CalculateWorldPosition(const TouchableObjectBase& object, Vec2 position) const {
    return _touchableDetector.GetScreenToWorldPosition(
        {position, object.GetNode().Position().z + CAMERA_CLIP_PLANE_OFFSET});
}

} // namespace lumbrook::hub
