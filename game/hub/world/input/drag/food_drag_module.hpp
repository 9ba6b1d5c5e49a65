#pragma once

#include "engine/core/event.hpp"
#include "game/hub/world/input/drag/i_object_drag_handler.hpp"

#include <memory>

namespace lumbrook::hub {

class CharControllerBase;
class FoodItem;
class TouchableDetector;

/// Tells of the drag of a piece of food.
class FoodDragModule {
public:
    engine::Event<FoodItem&> FoodDragStarted;
    /// On every pressed frame, with the finger's screen position.
    engine::Event<FoodItem&, engine::Vec2> FoodDragged;
    /// Before the drop is resolved.
    engine::Event<FoodItem&> FoodDragEnded;
    engine::Event<FoodItem&, CharControllerBase&> FoodDragOverlapStarted;
    engine::Event<FoodItem&, CharControllerBase&> FoodDragOverlapEnded;
    engine::Event<FoodItem&, CharControllerBase&> FoodDraggedOnChar;

    explicit FoodDragModule(TouchableDetector& touchableDetector);

    IObjectDragHandler<FoodItem>& DragHandler() const { return *_dragHandler; }

private:
    std::unique_ptr<IObjectDragHandler<FoodItem>> _dragHandler;
};

} // namespace lumbrook::hub
