#pragma once

#include "game/hub/toys/gift_box_base.hpp"
#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"

namespace lumbrook::hub {

/// Reports presses and taps on the gift boxes that hold locked toys.
class TouchableGiftBoxHandler final : public TouchableClickHandlerBase<GiftBoxBase> {
public:
    /// With the finger's position in the world.
    engine::Event<GiftBoxBase&, engine::Vec3> GiftTouchStarted;
    /// Only if the camera stayed still.
    engine::Event<GiftBoxBase&> GiftTouchEnded;

    explicit TouchableGiftBoxHandler(const TouchableDetector& touchableDetector)
        : TouchableClickHandlerBase(touchableDetector, touch::GIFT_BOX) {}

private:
    void HandlePress(GiftBoxBase& box, engine::Vec3 worldPosition) override {
        GiftTouchStarted.Raise(box, worldPosition);
    }
    void HandleInputCancellation(GiftBoxBase& box) override {
        if (!HasCameraMoved()) {
            GiftTouchEnded.Raise(box);
        }
    }
};

} // namespace lumbrook::hub
