#pragma once

#include "game/hub/world/input/drag/food_drag_handler_event_args.hpp"
#include "game/hub/world/input/drag/object_drag_module.hpp"

namespace lumbrook::hub {

class CharControllerBase;
class FoodDragHandler;
class FoodItem;
class FoodOverlapCollisionArgs;

/// Tells of the drag of a piece of food, under the names that the feeding station knows.
class FoodDragModule final
    : public ObjectDragModule<FoodItem, FoodDragHandlerEventArgs, FoodOverlapCollisionArgs, FoodDragHandler> {
public:
    FoodDragModule(const hub::TouchableDetector& touchableDetector, int charsLayer);
    ~FoodDragModule();

    engine::Event<FoodItem&>& FoodDragStarted;
    /// On every pressed frame, with the finger's screen position.
    engine::Event<FoodItem&, engine::Vec2>& FoodDragged;
    /// Before the drop is resolved.
    engine::Event<FoodItem&>& FoodDragEnded;
    engine::Event<FoodItem&, CharControllerBase&>& FoodDragOverlapStarted;
    engine::Event<FoodItem&, CharControllerBase&>& FoodDragOverlapEnded;
    engine::Event<FoodItem&, CharControllerBase&>& FoodDraggedOnChar;
};

} // namespace lumbrook::hub
