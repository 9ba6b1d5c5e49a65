#pragma once

#include "engine/scene/node.hpp"

#include <vector>

namespace lumbrook {
class Shadow;
}

namespace lumbrook::hub {

class ClawController;

/// A part of the house that the claw can carry.
struct HouseUpgradeObject {
    engine::Node* graphic = nullptr;
    /// Shown on the ground while it is carried.
    Shadow* shadow = nullptr;
    /// From its foot to the claw that holds it.
    engine::Vec3 clawOffset{0};
};

/// What one stage adds to the house, and what it clears away.
struct HouseStageGraphics {
    std::vector<HouseUpgradeObject> graphics;
    std::vector<HouseUpgradeObject> graphicsToRemove{};

    /// Shows what this stage adds and hides what it clears away, or the other way round.
    void SetObjectsActive(bool active) const;
};

/// The building itself, which grows by one stage for each open capsule spot.
class HouseStages {
public:
    struct Definition {
        /// Entry i belongs to stage i + 1.
        std::vector<HouseStageGraphics> houseStageGraphics;
        ClawController& claw;
        int clawSortingOrder = 1;
        /// The entry whose first part is the main building from stage 2 on.
        std::size_t buildingBaseUpgradedIndex = 1;
    };

    explicit HouseStages(Definition definition) : _definition(std::move(definition)) {}

    int Stage() const { return _houseStage; }
    /// With `useClaw`, a stage beyond those that a new house has is built before the player's eyes.
    void UpdateHouseStage(int unlockedSpots, bool useClaw);
    engine::Node& GetActiveBuildingBase() const;
    /// The first part of the first stage.
    engine::Node& GetFirstBuilding() const;

private:
    /// Without the claw every stage is shown as far as the house has come; with it, the claw carries the parts of the
    /// stage just reached in and out.
    void UpdateHouseGraphics(bool useClaw);
    void TryAnimateHouseUpgradesSwitch(const HouseStageGraphics& entry);

    Definition _definition;
    int _houseStage = 0;
};

} // namespace lumbrook::hub
