#include "game/hub/world/house/house_stages.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/shadow.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"
#include "game/hub/world/props/claw_controller.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr int STARTING_CAPSULE_SPOTS = 2;
constexpr Seconds BUILD_SOUND_FADE_TIME = 0.25F;
constexpr Vec3 GRIP_DEPTH{0, 0, 0.1F};

ClawActionInfo ErrandFor(ClawActionType type, const HouseUpgradeObject& part) {
    Shadow* shadow = part.shadow;
    return {.clawActionType = type,
            .actionObject = part.graphic,
            .position = part.graphic->Position(),
            .offset = part.clawOffset + GRIP_DEPTH,
            .started = [shadow](Node&) { shadow->SetShadowActive(true); },
            .completed = [shadow](Node&) { shadow->SetShadowActive(false); },
            .placedOnGround =
                [shadow, type](Node& carried) {
                    if (type == ClawActionType::Place) {
                        shadow->SetShadowActive(false);
                        tween::PunchScale(carried, {0.08F, -0.08F, 0}, 0.5F, 6, 2);
                    }
                }};
}

} // namespace

void HouseStages::UpdateHouseStage(int unlockedSpots, bool useClaw) {
    const int stage = std::max(1, unlockedSpots);
    // Showing the same stage again would put parts in place that the claw is still fetching.
    if (std::exchange(_houseStage, stage) == stage) {
        return;
    }
    if (useClaw && stage > STARTING_CAPSULE_SPOTS) {
        TrackingManager::TrackHouseUpgrade(PlayerData().CurrentArea(), stage);
        PlayCustomizableSound(HubSound::BuildHouse).SetFadeInOut(BUILD_SOUND_FADE_TIME);
        BuildWithClaw(_definition.houseStageGraphics.at(static_cast<std::size_t>(stage - 1)));
    } else {
        ShowAtOnce();
    }
}

Node& HouseStages::GetActiveBuildingBase() const {
    const std::size_t index = _houseStage > 1 ? _definition.buildingBaseUpgradedIndex : 0;
    return *_definition.houseStageGraphics.at(index).graphics.at(0).graphic;
}

Node& HouseStages::GetFirstBuilding() const {
    return *_definition.houseStageGraphics.at(0).graphics.at(0).graphic;
}

void HouseStages::ShowAtOnce() {
    int stage = 0;
    for (const HouseStageGraphics& entry : _definition.houseStageGraphics) {
        const bool isReached = ++stage <= _houseStage;
        for (const HouseUpgradeObject& part : entry.graphics) {
            part.graphic->SetActive(isReached);
        }
        for (const HouseUpgradeObject& part : entry.graphicsToRemove) {
            part.graphic->SetActive(!isReached);
        }
    }
}

void HouseStages::BuildWithClaw(const HouseStageGraphics& entry) {
    for (const HouseUpgradeObject& part : entry.graphicsToRemove) {
        _definition.claw.TryUseClawBase(ErrandFor(ClawActionType::PickUp, part), _definition.clawSortingOrder);
    }
    for (const HouseUpgradeObject& part : entry.graphics) {
        _definition.claw.TryUseClawBase(ErrandFor(ClawActionType::Place, part), _definition.clawSortingOrder);
    }
}

} // namespace lumbrook::hub
