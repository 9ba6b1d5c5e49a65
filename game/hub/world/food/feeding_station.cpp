/*
 * Opens and shuts the station's blinds through a two-state machine that looks at the food and the
 * seats whenever UpdateState is called.
 */
#include "game/hub/world/food/feeding_station.hpp"

#include "engine/tween/tweens.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds BLINDS_TIME = 0.9F;

} // namespace

// The blinds must stand closed at this point, because their position is remembered as the closed
// one.
FeedingStation::FeedingStation(const Definition& definition, Node& blinds, Vec3 blindsHidePoint)
    : FeedingStationBase(definition), _blinds(blinds), _blindsHidePoint(blindsHidePoint),
      _initialBlindsPosition(blinds.LocalPosition()) {}

void FeedingStation::UpdateState() {
    switch (currentState) {
    case States::Opened:
        // Food alone opens the station, but closing also waits for the last occupied seat to
        // empty.
        if (ShownFoodCount() == 0 && std::ranges::none_of(Seats(), &SeatSpot::IsOccupied)) {
            MoveBlinds(_blindsHidePoint, _initialBlindsPosition);
            ToggleSeatsVisibility(false);
            currentState = States::Closed;
        }
        break;
    case States::Closed:
        if (ShownFoodCount() > 0) {
            MoveBlinds(_initialBlindsPosition, _blindsHidePoint);
            ToggleSeatsVisibility(true);
            currentState = States::Opened;
        }
        break;
    }
}

void FeedingStation::MoveBlinds(Vec3 from, Vec3 to) const {
    tween::Kill(_blinds);
    // A move cut short does not continue from where it stopped: the blinds jump to the start of
    // the new one.
    _blinds.SetLocalPosition(from);
    tween::LocalMove(_blinds, to, BLINDS_TIME).SetEase(Ease::OutSine);
}

void FeedingStation::ToggleSeatsVisibility(bool isVisible) const {
    for (SeatSpot* seat : Seats()) {
        seat->ToggleVisibility(isVisible);
    }
}

} // namespace lumbrook::hub
