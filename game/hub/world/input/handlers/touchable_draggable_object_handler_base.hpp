#pragma once

#include "game/hub/world/input/drag/i_object_drag_handler.hpp"
#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"

namespace lumbrook::hub {

/// A handler that finds a `T` under the finger and whose presses can pick a `TDragged` up.
template <class T, class TDragged>
class TouchableDraggableObjectHandlerBase : public TouchableObjectHandlerBase<T> {
public:
    TouchableDraggableObjectHandlerBase(const TouchableDetector& touchableDetector, TouchKind kind,
                                        IObjectDragHandler<TDragged>& dragHandler)
        : TouchableObjectHandlerBase<T>(touchableDetector, kind), _dragHandler(dragHandler) {}

    void UpdateObjectDrag(bool pressed, engine::Vec2 position) {
        if (!pressed) {
            EndObjectDrag();
            return;
        }
        this->ProcessObjectDraggedEvent(position);
        _dragHandler.UpdateDrag(position);
        // A finger that rests does not search again.
        if (position != this->LastInputPosition()) {
            _dragHandler.UpdateOverlappedCollisions(position);
        }
    }

    void EndObjectDrag() {
        _dragHandler.EndDrag(this->HasCameraMoved());
        this->ProcessObjectDragEndedEvent();
    }

protected:
    /// The state that a drag puts the input in.
    virtual InputState DragState() const = 0;

    void BeginObjectDrag(TDragged& object) {
        _dragHandler.BeginDrag(object);
        this->SetInputState(DragState());
    }
    void HandleInputCancellation(T& /*selected*/) override {}

private:
    IObjectDragHandler<TDragged>& _dragHandler;
};

} // namespace lumbrook::hub
