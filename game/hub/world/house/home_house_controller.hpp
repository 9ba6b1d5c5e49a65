#pragma once

#include "game/hub/world/house/house_controller.hpp"

namespace lumbrook::hub {

/// Home's house keeps its first building at every stage: later stages only add to it.
class HomeHouseController final : public HouseController {
public:
    using HouseController::HouseController;

    engine::Node* GetActiveBuildingBase() const override { return Stages().FirstPartOf(0); }
};

} // namespace lumbrook::hub
