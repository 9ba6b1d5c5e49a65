#pragma once

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace lumbrook::hub {

class ITouchable;

/// Sends touch notices to whatever a drag picks up or passes over, as if a finger were on it.
struct DragTouchNotices {
    static void ProcessOnTouchStartEvent(ITouchable& touchable);
    static void ProcessOnTouchEndEvent(ITouchable& touchable);
};

/// The events of one drag of a `T`: its start, every pressed frame (with the finger's screen position) and its end.
template <class T>
class ObjectDragHandlerEventArgs : public DragTouchNotices {
public:
    engine::Event<T&> DragStarted;
    engine::Event<T&, engine::Vec2> DragUpdated;
    /// Before the drop is resolved.
    engine::Event<T&> DragEnded;

    void ProcessOnDragStartEvent(T& object) { DragStarted.Raise(object); }
    void ProcessOnDragUpdateEvent(T& object, engine::Vec2 position) { DragUpdated.Raise(object, position); }
    void ProcessOnDragEndEvent(T& object) { DragEnded.Raise(object); }
};

} // namespace lumbrook::hub
