#pragma once

#include "game/hub/world/food/feeding_station_base.hpp"

namespace lumbrook::hub {

/// A feeding station that lowers its blinds and puts its seats away while it has nothing to offer.
class FeedingStation final : public FeedingStationBase {
public:
    /// The blinds start closed; `blindsHidePoint` is their local position when they are raised.
    FeedingStation(const Definition& definition, engine::Node& blinds, engine::Vec3 blindsHidePoint);

    enum class States { Opened, Closed };

    States CurrentState() const { return currentState; }
    bool IsOpened() const { return currentState == States::Opened; }

private:
    void UpdateState() override;
    void MoveBlinds(engine::Vec3 from, engine::Vec3 to) const;
    void ToggleSeatsVisibility(bool isVisible) const;

    engine::Node& _blinds;
    engine::Vec3 _blindsHidePoint;
    engine::Vec3 _initialBlindsPosition;
    States currentState = States::Closed;
};

} // namespace lumbrook::hub
