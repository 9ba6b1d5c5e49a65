#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/hub/world/objects/touch_kind.hpp"

namespace lumbrook::hub {

/// Which `TTarget` a dragged `TDragged` is over, found by the collider's tag on the given layer.
template <class TDragged, class TTarget>
class ObjectOverlapObjectCollision {
public:
    engine::Event<TDragged&, TTarget&> DragOverlapStarted;
    engine::Event<TDragged&, TTarget&> DragOverlapEnded;

    ObjectOverlapObjectCollision(std::string_view tag, int layer) : _tag(tag), _layer(layer) {}

    std::string_view Tag() const { return _tag; }
    int Layer() const { return _layer; }
    TouchKind Kind() const { return {_layer, _tag}; }
    /// None once the target has left the scene.
    TTarget* OverlappedObject() const { return _overlappedObject.Get(); }
    bool IsOverlapping() const { return _overlappedObject.Get() != nullptr; }

    void BeginOverlap(TDragged& dragged, TTarget& target) {
        _overlappedObject = &target;
        DragOverlapStarted.Raise(dragged, target);
    }
    void EndOverlap(TDragged& dragged) {
        if (TTarget* target = OverlappedObject()) {
            DragOverlapEnded.Raise(dragged, *target);
        }
        ClearOverlapObjectReference();
    }
    void ClearOverlapObjectReference() { _overlappedObject = nullptr; }

private:
    std::string_view _tag;
    int _layer;
    engine::Ref<TTarget> _overlappedObject;
};

} // namespace lumbrook::hub
