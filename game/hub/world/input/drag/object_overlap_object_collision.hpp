#pragma once

#include "game/hub/world/input/touchable_detector.hpp"
#include "game/hub/world/objects/touchable_object_base.hpp"

namespace lumbrook::hub {

/// Where a drag looks for a target: first under a point of the screen, then within a ball in the world.
struct OverlapProbe {
    engine::Vec2 screenPosition;
    engine::Vec3 worldPosition;
    float radius;
};

/// Keeps track of which object of one kind a dragged thing is over. That object is told as if a finger were on it.
class ObjectOverlapObjectCollision {
public:
    engine::Event<TouchableObjectBase&> DragOverlapStarted;
    engine::Event<TouchableObjectBase&> DragOverlapEnded;

    /// Only objects that are a `T` and meet the precondition count.
    template <class T>
    static ObjectOverlapObjectCollision Of(const TouchableDetector& detector, TouchKind kind,
                                           TouchableDetector::Precondition<T> precondition = {}) {
        return ObjectOverlapObjectCollision([&detector, kind, precondition](const OverlapProbe& probe) {
            T* found = detector.TryGetTouchable(probe.screenPosition, kind, precondition);
            return found ? found
                         : detector.TryGetOverlappingTouchable(probe.worldPosition, probe.radius, kind, precondition);
        });
    }

    /// Looks again, and says whether something is overlapped now.
    bool Update(const OverlapProbe& probe);
    void EndOverlap();
    /// Hands over the object that receives a drop, with no end of the overlap; none if it has left the scene.
    TouchableObjectBase* TakeForDrop();

private:
    using Finder = std::function<TouchableObjectBase*(const OverlapProbe&)>;

    explicit ObjectOverlapObjectCollision(Finder find) : _find(std::move(find)) {}

    Finder _find;
    engine::Ref<TouchableObjectBase> _overlappedObject;
};

} // namespace lumbrook::hub
