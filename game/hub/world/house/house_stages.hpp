#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"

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
    };

    explicit HouseStages(Definition definition) : _definition(std::move(definition)) {}

    /// The parts' places are taken anew.
    void Init();
    /// Every stage is shown as far as the house has come, but for the parts that the claw is still carrying.
    void ShowStages(int houseStage);
    /// The claw carries the parts of the stage just reached in and out, drawn at `clawSortingOrder`.
    void AnimateStage(int houseStage, ClawController& clawManager, int clawSortingOrder,
                      const HubSoundsPackData& soundPack);
    /// The first part of that entry; none when it has no parts.
    engine::Node* FirstPartOf(std::size_t index) const;

private:
    void TryAnimateHouseUpgradesSwitch(const HouseStageGraphics& entry, ClawController& clawManager,
                                       int clawSortingOrder);
    /// Once the claw has an errand for a part, the claw alone shows and hides it until the errand is over.
    std::function<void(engine::Node&)> ReleaseFromClaw(std::function<void(engine::Node&)> onComplete);

    Definition _definition;
    std::vector<engine::Ref<engine::Node>> _inClaw;
};

} // namespace lumbrook::hub
