#pragma once

#include <memory>

namespace lumbrook::hub {

class TouchableDetector;

/// Owns one kind of drag: the events that tell of it (`TEvents`), what it is over (`TCollisions`) and the `THandler`
/// that carries it. A concrete module builds the records and names the events as its subscribers know them.
template <class T, class TEvents, class TCollisions, class THandler>
class ObjectDragModule {
public:
    ObjectDragModule(const ObjectDragModule&) = delete;
    ObjectDragModule& operator=(const ObjectDragModule&) = delete;

    THandler& DragHandler() const { return *_dragHandler; }
    TEvents& EventsHolder() { return _eventsHolder; }
    TCollisions& OverlappingCollisionData() const { return *_overlappingCollisionData; }
    const hub::TouchableDetector& TouchableDetector() const { return _touchableDetector; }

protected:
    /// Where `THandler` is a complete type.
    ObjectDragModule(const hub::TouchableDetector& touchableDetector, std::unique_ptr<TCollisions> collisions)
        : _touchableDetector(touchableDetector), _overlappingCollisionData(std::move(collisions)),
          _dragHandler(std::make_unique<THandler>(_eventsHolder, *_overlappingCollisionData, touchableDetector)) {}
    ~ObjectDragModule() = default;

private:
    const hub::TouchableDetector& _touchableDetector;
    TEvents _eventsHolder;
    std::unique_ptr<TCollisions> _overlappingCollisionData;
    std::unique_ptr<THandler> _dragHandler;
};

} // namespace lumbrook::hub
