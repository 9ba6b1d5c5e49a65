#include "game/hub/world/food/feeding_station.hpp"

#include "engine/tween/tweens.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds BLINDS_TIME = 0.9F;

} // namespace

FeedingStation::FeedingStation(const Definition& definition, Node& blinds, Vec3 blindsHidePoint)
    : FeedingStationBase(definition), _blinds(blinds), _blindsHidePoint(blindsHidePoint),
      _initialBlindsPosition(blinds.LocalPosition()) {}

void FeedingStation::UpdateState() {
    const bool isInUse = _isOpened && std::ranges::any_of(Seats(), &SeatSpot::IsOccupied);
    const bool opens = ShownFoodCount() > 0 || isInUse;
    if (std::exchange(_isOpened, opens) == opens) {
        return;
    }
    tween::Kill(_blinds);
    _blinds.SetLocalPosition(opens ? _initialBlindsPosition : _blindsHidePoint);
    tween::LocalMove(_blinds, opens ? _blindsHidePoint : _initialBlindsPosition, BLINDS_TIME).SetEase(Ease::OutSine);
    for (SeatSpot* seat : Seats()) {
        seat->ToggleVisibility(opens);
    }
}

} // namespace lumbrook::hub
