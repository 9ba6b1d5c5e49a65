#pragma once

#include "game/hub/world/food/food_item.hpp"
#include "game/hub/world/input/handlers/touchable_draggable_object_handler_base.hpp"

namespace lumbrook::hub {

/// Picks food up from the counter.
class TouchableFoodItemHandler final : public TouchableDraggableObjectHandlerBase<FoodItem> {
public:
    TouchableFoodItemHandler(const TouchableDetector& touchableDetector, IObjectDragHandler<FoodItem>& dragHandler)
        : TouchableDraggableObjectHandlerBase(touchableDetector, touch::FOOD, dragHandler, InputState::DragFood) {}

    bool ProcessInput(InputType inputType, engine::Vec2 position) override {
        auto* item = TryGetTouchable<FoodItem>(position);
        if (item && inputType != InputType::None) {
            BeginObjectDrag(*item);
        }
        return item != nullptr;
    }
};

} // namespace lumbrook::hub
