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

using Callback = ClawActionInfo::Callback;

/// A part may have no shadow.
Callback ToggleShadow(Shadow* shadow, bool isActive) {
    return [shadow, isActive](Node&) {
        if (shadow) {
            shadow->SetShadowActive(isActive);
        }
    };
}

Callback ShowShadow(Shadow* shadow) {
    return ToggleShadow(shadow, true);
}

Callback HideShadow(Shadow* shadow) {
    return ToggleShadow(shadow, false);
}

/// The part lands with a little squash.
Callback SetDown(Shadow* shadow) {
    return [hide = HideShadow(shadow)](Node& carried) {
        hide(carried);
        tween::PunchScale(carried, {0.08F, -0.08F, 0}, 0.5F, 6, 2);
    };
}

} // namespace

void HouseStages::UpdateHouseStage(int unlockedSpots, bool useClaw) {
    const int stage = std::max(1, unlockedSpots);
    // Showing the same stage again would put parts in place that the claw is still fetching.
    if (std::exchange(_houseStage, stage) == stage) {
        return;
    }
    UpdateHouseGraphics(useClaw && stage > STARTING_CAPSULE_SPOTS);
}

void HouseStages::UpdateHouseGraphics(bool useClaw) {
    if (!useClaw) {
        int stage = 0;
        for (const HouseStageGraphics& entry : _definition.houseStageGraphics) {
            entry.SetObjectsActive(++stage <= _houseStage);
        }
        return;
    }
    TrackingManager::TrackHouseUpgrade(PlayerData().CurrentArea(), _houseStage);
    PlayCustomizableSound(HubSound::BuildHouse).SetFadeInOut(BUILD_SOUND_FADE_TIME);
    TryAnimateHouseUpgradesSwitch(_definition.houseStageGraphics.at(static_cast<std::size_t>(_houseStage - 1)));
}

Node& HouseStages::GetActiveBuildingBase() const {
    const std::size_t index = _houseStage > 1 ? _definition.buildingBaseUpgradedIndex : 0;
    return *_definition.houseStageGraphics.at(index).graphics.at(0).graphic;
}

Node& HouseStages::GetFirstBuilding() const {
    return *_definition.houseStageGraphics.at(0).graphics.at(0).graphic;
}

void HouseStages::TryAnimateHouseUpgradesSwitch(const HouseStageGraphics& entry) {
    ClawController& claw = _definition.claw;
    for (const HouseUpgradeObject& part : entry.graphicsToRemove) {
        Shadow* shadow = part.shadow;
        claw.TryPickUpObject(*part.graphic, part.clawOffset + GRIP_DEPTH, ShowShadow(shadow), HideShadow(shadow),
                             ShowShadow(shadow), _definition.clawSortingOrder);
    }
    for (const HouseUpgradeObject& part : entry.graphics) {
        Shadow* shadow = part.shadow;
        claw.TryPlaceObject(*part.graphic, part.graphic->Position(), part.clawOffset + GRIP_DEPTH, ShowShadow(shadow),
                            HideShadow(shadow), SetDown(shadow), _definition.clawSortingOrder);
    }
}

void HouseStageGraphics::SetObjectsActive(bool active) const {
    for (const HouseUpgradeObject& part : graphics) {
        part.graphic->SetActive(active);
    }
    for (const HouseUpgradeObject& part : graphicsToRemove) {
        part.graphic->SetActive(!active);
    }
}

} // namespace lumbrook::hub
