/*
 * Raises the event when a touch on the machine is cancelled rather than when it begins, since only
 * then is it known whether the camera moved and the press was a pan instead of a tap.
 */
#pragma once

#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

namespace lumbrook::hub {

/// Reports taps on the vending machine.
class TouchableVendingMachineHandler final : public TouchableClickHandlerBase<InteractableWorldObject> {
public:
    engine::Event<> VendingMachineTouchEnded;

    explicit TouchableVendingMachineHandler(const TouchableDetector& touchableDetector)
        : TouchableClickHandlerBase(touchableDetector, touch::VENDING_MACHINE) {}

private:
    void HandleInputCancellation(InteractableWorldObject&) override {
        if (!HasCameraMoved()) {
            VendingMachineTouchEnded.Raise();
        }
    }
};

} // namespace lumbrook::hub
