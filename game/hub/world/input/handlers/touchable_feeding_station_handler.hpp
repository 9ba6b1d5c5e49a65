#pragma once

#include "game/hub/world/food/feeding_station_base.hpp"
#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"

namespace lumbrook::hub {

/// Reports presses on the feeding station.
class TouchableFeedingStationHandler final : public TouchableClickHandlerBase<FeedingStationBase> {
public:
    /// With the finger's position in the world.
    engine::Event<FeedingStationBase&, engine::Vec3> FeedingStationTouchStarted;

    explicit TouchableFeedingStationHandler(const TouchableDetector& touchableDetector)
        : TouchableClickHandlerBase(touchableDetector, touch::FEEDING_STATION) {}

private:
    void HandlePress(FeedingStationBase& station, engine::Vec3 worldPosition) override {
        FeedingStationTouchStarted.Raise(station, worldPosition);
    }
};

} // namespace lumbrook::hub
