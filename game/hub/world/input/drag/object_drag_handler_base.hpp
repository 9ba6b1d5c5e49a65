#pragma once

#include "game/hub/world/input/drag/i_object_drag_handler.hpp"
#include "game/hub/world/input/drag/object_overlap_object_collision.hpp"
#include "game/hub/world/input/touchable_detector.hpp"

namespace lumbrook::hub {

/// The course that every drag of a `T` takes: `TEvents` tells of it, `TCollisions` keeps what it is over. A subclass
/// looks for targets and resolves the drop.
template <class T, class TEvents, class TCollisions>
class ObjectDragHandlerBase : public IObjectDragHandler<T>, public engine::Tracked {
public:
    ObjectDragHandlerBase(TEvents& eventsHolder, TCollisions& collisionsData,
                          const hub::TouchableDetector& touchableDetector)
        : _eventsHolder(eventsHolder), _collisionsData(collisionsData), _touchableDetector(touchableDetector) {}

    /// None between drags.
    T* DraggedObject() const { return _draggedObject.Get(); }
    TEvents& EventsHolder() const { return _eventsHolder; }
    TCollisions& CollisionsData() const { return _collisionsData; }
    const hub::TouchableDetector& TouchableDetector() const { return _touchableDetector; }

    void BeginDrag(T& object) override {
        _draggedObject = &object;
        TEvents::ProcessOnTouchStartEvent(object);
        _eventsHolder.ProcessOnDragStartEvent(object);
    }

    void UpdateDrag(engine::Vec2 position) override {
        if (T* dragged = DraggedObject()) {
            _eventsHolder.ProcessOnDragUpdateEvent(*dragged, position);
        }
    }

    void UpdateOverlappedCollisions(engine::Vec2 position) final {
        if (T* dragged = DraggedObject()) {
            UpdateOverlappedCollisions(*dragged, position);
        }
    }

    void EndDrag(bool hasCameraMoved) override {
        // Let go first: a drop may disable the input, which ends the drag once more.
        T* dragged = std::exchange(_draggedObject, {}).Get();
        if (!dragged) {
            return;
        }
        TEvents::ProcessOnTouchEndEvent(*dragged);
        _eventsHolder.ProcessOnDragEndEvent(*dragged);
        ProcessOnEndDragState(*dragged, hasCameraMoved);
        ClearReferences();
    }

protected:
    virtual void UpdateOverlappedCollisions(T& dragged, engine::Vec2 fingerPosition) = 0;
    virtual void ProcessOnEndDragState(T& dragged, bool hasCameraMoved) = 0;

    /// Looks for the record's kind under the screen point, then within the dragged object's reach of the world point.
    /// Says whether the record is over something afterwards.
    template <class TTarget, class Precondition>
    bool ProcessOverlappedCollisions(T& dragged, engine::Vec2 screenPosition, engine::Vec3 worldPosition,
                                     ObjectOverlapObjectCollision<T, TTarget>& record, Precondition precondition) {
        const hub::TouchableDetector::Precondition<TTarget> accepts = precondition;
        const float radius = dragged.GetColliderRadius();
        TTarget* found = _touchableDetector.TryGetTouchable<TTarget>({screenPosition.x, screenPosition.y, 0},
                                                                     record.Kind().tag, record.Kind().layer, accepts);
        if (!found) {
            found = _touchableDetector.TryGetOverlappingTouchable<TTarget>(worldPosition, record.Kind().tag, radius,
                                                                           record.Kind().layer, accepts);
        }
        if (!found) {
            TryClearOverlappedCollision(dragged, record);
            return false;
        }
        if (record.OverlappedObject() == found) {
            return true;
        }
        TryClearOverlappedCollision(dragged, record);
        TEvents::ProcessOnTouchStartEvent(*found);
        record.BeginOverlap(dragged, *found);
        return true;
    }

    template <class TTarget>
    static void TryClearOverlappedCollision(T& dragged, ObjectOverlapObjectCollision<T, TTarget>& record) {
        if (TTarget* old = record.OverlappedObject()) {
            TEvents::ProcessOnTouchEndEvent(*old);
            record.EndOverlap(dragged);
        }
    }

    /// The target that receives the drop, told that the finger has left it; none when the record is empty, or when
    /// the target is no longer in the scene (a merged character lives on, inactive, in its pool).
    template <class TTarget>
    static TTarget* TakeDropTarget(ObjectOverlapObjectCollision<T, TTarget>& record) {
        TTarget* target = record.OverlappedObject();
        if (!target || !target->GetNode().IsActiveInScene()) {
            return nullptr;
        }
        TEvents::ProcessOnTouchEndEvent(*target);
        return target;
    }

private:
    void ClearReferences() {
        _draggedObject = nullptr;
        _collisionsData.ClearReferences();
    }

    TEvents& _eventsHolder;
    TCollisions& _collisionsData;
    const hub::TouchableDetector& _touchableDetector;
    engine::Ref<T> _draggedObject;
};

} // namespace lumbrook::hub
