#pragma once

#include "engine/core/math.hpp"
#include "game/foundation/shared/enums.hpp"

#include <array>
#include <optional>

namespace lumbrook::hub {

/// Where the big things of an area stand, as (x, z) on the ground.
struct AreaPlan {
    /// Where the camera starts, gifts land and parties gather. The house stands behind that place.
    float centerX = 0;
    engine::Vec2 feedingStation;
    engine::Vec2 vendingMachine;
    /// The starter toy's first.
    std::array<engine::Vec2, 4> toyPlots;
    std::optional<engine::Vec2> tree{};
    std::optional<engine::Vec2> djBooth{};
    std::optional<engine::Vec2> pool{};
};

const AreaPlan& PlanOf(HubAreaType area);

} // namespace lumbrook::hub
