/*
 * Starts a food drag when a click or a pull finds a food item under the finger.
 */
#pragma once

#include "game/hub/world/food/food_item.hpp"
#include "game/hub/world/input/handlers/touchable_draggable_object_handler_base.hpp"

namespace lumbrook::hub {

/// Picks food up from the counter.
class TouchableFoodItemHandler final : public TouchableDraggableObjectHandlerBase<FoodItem, FoodItem> {
public:
    TouchableFoodItemHandler(const TouchableDetector& touchableDetector, IObjectDragHandler<FoodItem>& dragHandler)
        : TouchableDraggableObjectHandlerBase(touchableDetector, touch::FOOD, dragHandler) {}

private:
    InputState DragState() const override { return InputState::DragFood; }
    void HandleDetectedTouchable(FoodItem& item, engine::Vec2) override {
        // Other input types do nothing here, yet `ProcessInput` still returns true and claims the
        // frame.
        if (HasClicked() || IsDragging()) {
            BeginObjectDrag(item);
        }
    }
};

} // namespace lumbrook::hub
