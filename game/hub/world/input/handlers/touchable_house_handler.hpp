/*
 * Raises an event without arguments when a press on the house ends and the camera has not moved.
 */
#pragma once

#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

namespace lumbrook::hub {

/// Reports taps on the house.
class TouchableHouseHandler final : public TouchableClickHandlerBase<InteractableWorldObject> {
public:
    engine::Event<> HouseBuildingTouchEnded;

    explicit TouchableHouseHandler(const TouchableDetector& touchableDetector)
        : TouchableClickHandlerBase(touchableDetector, touch::HOUSE) {}

private:
    // The house is still selected at this point; `ClearInput` unselects it afterwards.
    void HandleInputCancellation(InteractableWorldObject&) override {
        if (!HasCameraMoved()) {
            HouseBuildingTouchEnded.Raise();
        }
    }
};

} // namespace lumbrook::hub
