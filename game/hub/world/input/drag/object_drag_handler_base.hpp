#pragma once

#include "game/hub/world/input/drag/i_object_drag_handler.hpp"
#include "game/hub/world/input/input_manager.hpp"

namespace lumbrook::hub {

/// The course that every drag takes. A subclass looks for targets and resolves the drop.
template <class T>
class ObjectDragHandlerBase : public IObjectDragHandler<T>, public engine::Tracked {
public:
    struct Events {
        engine::Event<T&>& dragStarted;
        engine::Event<T&, engine::Vec2>& dragUpdated;
        engine::Event<T&>& dragEnded;
    };

    explicit ObjectDragHandlerBase(const Events& events) : _events(events) {}

    void BeginDrag(T& object) final {
        _draggedObject = &object;
        InputManager::HandleTouchableObjectTouchStart(object);
        _events.dragStarted.Raise(object);
    }

    void UpdateDrag(engine::Vec2 position) final {
        if (_draggedObject) {
            _events.dragUpdated.Raise(*_draggedObject, position);
        }
    }

    void UpdateOverlappedCollisions(engine::Vec2 position) final {
        if (_draggedObject) {
            FindTarget(*_draggedObject, position);
        }
    }

    void EndDrag(bool hasCameraMoved) final {
        // Let go first: a drop may disable the input, which ends the drag once more.
        if (T* dragged = std::exchange(_draggedObject, {}).Get()) {
            InputManager::HandleTouchableObjectTouchEnd(*dragged);
            _events.dragEnded.Raise(*dragged);
            ProcessOnEndDragState(*dragged, hasCameraMoved);
        }
    }

protected:
    /// Only while targets are looked for.
    T& DraggedObject() const { return *_draggedObject; }

    virtual void FindTarget(T& dragged, engine::Vec2 fingerPosition) = 0;
    virtual void ProcessOnEndDragState(T& dragged, bool hasCameraMoved) = 0;

private:
    Events _events;
    engine::Ref<T> _draggedObject;
};

} // namespace lumbrook::hub
