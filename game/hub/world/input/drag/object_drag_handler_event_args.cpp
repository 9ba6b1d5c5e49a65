/*
 * Passes a drag's touch notices on to the input manager, so that the event templates need not
 * include its header.
 */
#include "game/hub/world/input/drag/object_drag_handler_event_args.hpp"

#include "game/hub/world/input/input_manager.hpp"

namespace lumbrook::hub {

void DragTouchNotices::ProcessOnTouchStartEvent(ITouchable& touchable) {
    InputManager::HandleTouchableObjectTouchStart(touchable);
}

void DragTouchNotices::ProcessOnTouchEndEvent(ITouchable& touchable) {
    InputManager::HandleTouchableObjectTouchEnd(touchable);
}

} // namespace lumbrook::hub
