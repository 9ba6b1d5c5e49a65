#pragma once

#include "game/hub/world/input/drag/i_object_drag_handler.hpp"
#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"

namespace lumbrook::hub {

/// A handler whose presses can pick a `TDragged` up.
template <class TDragged>
class TouchableDraggableObjectHandlerBase : public TouchableObjectHandlerBase {
public:
    TouchableDraggableObjectHandlerBase(const TouchableDetector& touchableDetector, TouchKind kind,
                                        IObjectDragHandler<TDragged>& dragHandler, InputState dragState)
        : TouchableObjectHandlerBase(touchableDetector, kind), _dragHandler(dragHandler), _dragState(dragState) {}

    void UpdateObjectDrag(bool pressed, engine::Vec2 position) {
        if (!pressed) {
            EndObjectDrag();
            return;
        }
        ObjectDragged.Raise(position);
        _dragHandler.UpdateDrag(position);
        if (position != LastInputPosition()) {
            _dragHandler.UpdateOverlappedCollisions(position);
        }
    }

    void EndObjectDrag() {
        _dragHandler.EndDrag(HasCameraMoved());
        ObjectDragEnded.Raise();
    }

protected:
    void BeginObjectDrag(TDragged& object) {
        _dragHandler.BeginDrag(object);
        StateChanged.Raise(_dragState);
    }

private:
    IObjectDragHandler<TDragged>& _dragHandler;
    InputState _dragState;
};

} // namespace lumbrook::hub
