#pragma once

#include "game/hub/world/food/feeding_station_base.hpp"

namespace lumbrook::hub {

/// A feeding station that lowers its blinds and puts its seats away while it has nothing to offer.
class FeedingStation final : public FeedingStationBase {
public:
    /// The blinds start closed; `blindsHidePoint` is their local position when they are raised.
    FeedingStation(const Definition& definition, engine::Node& blinds, engine::Vec3 blindsHidePoint);

    bool IsOpened() const { return _isOpened; }

private:
    void UpdateState() override;

    engine::Node& _blinds;
    engine::Vec3 _blindsHidePoint;
    engine::Vec3 _initialBlindsPosition;
    bool _isOpened = false;
};

} // namespace lumbrook::hub
