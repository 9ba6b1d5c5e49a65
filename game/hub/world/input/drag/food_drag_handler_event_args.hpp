#pragma once

#include "game/hub/world/input/drag/object_drag_handler_event_args.hpp"

namespace lumbrook::hub {

class CharControllerBase;
class FoodItem;

/// The events of a food drag, and the drop on a character that ends it.
class FoodDragHandlerEventArgs final : public ObjectDragHandlerEventArgs<FoodItem> {
public:
    engine::Event<FoodItem&, CharControllerBase&> FoodDraggedOnChar;

    void ProcessOnFoodEndDragOnCharEvent(FoodItem& food, CharControllerBase& character) {
        FoodDraggedOnChar.Raise(food, character);
    }
};

} // namespace lumbrook::hub
