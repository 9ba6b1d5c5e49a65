/*
 * Raises a spot's id when a press on it ends without a camera move.
 */
#pragma once

#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"

namespace lumbrook::hub {

/// Reports taps on locked capsule spots.
class TouchableCapsuleSpotHandler final : public TouchableClickHandlerBase<CapsuleSpot> {
public:
    /// With the spot's id.
    engine::Event<int> CapsuleSpotTouchEnded;

    explicit TouchableCapsuleSpotHandler(const TouchableDetector& touchableDetector)
        : TouchableClickHandlerBase(touchableDetector, touch::CAPSULE_SPOT) {}

private:
    // `ClearInput` calls this when the camera drag that the press began is over; if the camera
    // moved, the press was a pan.
    void HandleInputCancellation(CapsuleSpot& spot) override {
        if (!HasCameraMoved()) {
            CapsuleSpotTouchEnded.Raise(spot.SpotId());
        }
    }
};

} // namespace lumbrook::hub
