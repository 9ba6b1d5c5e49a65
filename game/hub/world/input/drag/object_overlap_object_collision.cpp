/*
 * Keeps one overlapped target current and tells of each change, ending the old overlap before the
 * new one starts.
 */
#include "game/hub/world/input/drag/object_overlap_object_collision.hpp"

#include "game/hub/world/input/input_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

bool ObjectOverlapObjectCollision::Update(const OverlapProbe& probe) {
    TouchableObjectBase* found = _find(probe);
    if (_overlappedObject != found) {
        // Going from A to B ends A's touch and overlap, then starts B's; finding A again raises
        // nothing.
        EndOverlap();
        if (found) {
            InputManager::HandleTouchableObjectTouchStart(*found);
            _overlappedObject = found;
            DragOverlapStarted.Raise(*found);
        }
    }
    return found != nullptr;
}

void ObjectOverlapObjectCollision::EndOverlap() {
    if (TouchableObjectBase* left = TakeForDrop()) {
        DragOverlapEnded.Raise(*left);
    }
}

TouchableObjectBase* ObjectOverlapObjectCollision::TakeForDrop() {
    // Emptied before the checks, so a second call returns null and sends no second touch end.
    TouchableObjectBase* object = std::exchange(_overlappedObject, {}).Get();
    // A character that was merged meanwhile lives on, inactive, in its pool.
    if (!object || !object->GetNode().IsActiveInScene()) {
        return nullptr;
    }
    InputManager::HandleTouchableObjectTouchEnd(*object);
    return object;
}

} // namespace lumbrook::hub
