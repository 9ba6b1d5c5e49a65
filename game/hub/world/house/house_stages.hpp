#pragma once

#include "engine/scene/node.hpp"

#include <functional>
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
    /// Where it stands in the finished house; taken when the house starts.
    engine::Vec3 startingPos{0};
};

/// What one stage adds to the house, and what it clears away.
struct HouseStageGraphics {
    std::vector<HouseUpgradeObject> graphics;
    std::vector<HouseUpgradeObject> graphicsToRemove{};

    /// Takes the place of every part, so that the claw sets each down there however it was moved meanwhile.
    void Init();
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
        /// The entry whose first part is the main building at stage 1.
        std::size_t buildingBaseIndex = 0;
        /// The same from stage 2 on.
        std::size_t buildingBaseUpgradedIndex = 1;
        /// The main building's scale at rest.
        float buildingBaseScale = 0.55F;
        /// A new house has this many stages; only the stages beyond are built with the claw.
        int startingCapsuleSpots = 2;
    };

    explicit HouseStages(Definition definition) : _definition(std::move(definition)) {}

    const Definition& Parts() const { return _definition; }
    int Stage() const { return _houseStage; }
    /// Back to no stage, with the parts' places taken anew.
    void Init();
    /// With `useClaw`, a stage beyond those that a new house has is built before the player's eyes.
    void UpdateHouseStage(int unlockedSpots, bool useClaw);
    /// Without the claw every stage is shown as far as the house has come; with it, the claw carries the parts of the
    /// stage just reached in and out.
    void UpdateHouseGraphics(bool useClaw);
    /// None when that entry has no parts.
    engine::Node* GetActiveBuildingBase() const;
    /// The first part of the first stage.
    engine::Node* GetFirstBuilding() const;

private:
    void TryAnimateHouseUpgradesSwitch(const HouseStageGraphics& entry);
    /// Once the claw has an errand for a part, the claw alone shows and hides it until the errand is over.
    std::function<void(engine::Node&)> ReleaseFromClaw(std::function<void(engine::Node&)> onComplete);

    Definition _definition;
    int _houseStage = 0;
    std::vector<engine::Ref<engine::Node>> _inClaw;
};

} // namespace lumbrook::hub
