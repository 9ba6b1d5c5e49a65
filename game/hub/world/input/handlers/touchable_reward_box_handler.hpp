#pragma once

#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

namespace lumbrook::hub {

/// Passes a click on to the box that the claw has brought.
class TouchableRewardBoxHandler final : public TouchableClickHandlerBase<InteractableWorldObject> {
public:
    explicit TouchableRewardBoxHandler(const TouchableDetector& touchableDetector)
        : TouchableClickHandlerBase(touchableDetector, touch::REWARD_BOX) {}

private:
    void HandleClick(InteractableWorldObject& box, engine::Vec2) override {
        SelectTouchableObject(box);
        UnselectCurrentTouchableObject();
    }
};

} // namespace lumbrook::hub
