/*
 * Shows the house at a given stage at once, or has the claw carry one stage's parts in and out.
 * Init must come first, as it records the places to which the claw later brings the parts. Both
 * ways meet in _inClaw: an errand enters its part there, the release callback takes it out, and
 * until then ShowStages leaves that part's visibility as it was. AnimateStage handles a single
 * entry and does not bring the other stages up to date.
 */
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

void HouseStages::Init() {
    for (HouseStageGraphics& entry : _definition.houseStageGraphics) {
        entry.Init();
    }
}

void HouseStages::ShowStages(int houseStage) {
    // A part on its way in is hidden until the claw brings it, and one on its way out stays until it is taken.
    std::vector<std::pair<Node*, bool>> carried;
    // Visibility is noted before the loop below overwrites it; a reference whose node is gone is
    // skipped.
    for (const Ref<Node>& part : _inClaw) {
        if (part) {
            carried.emplace_back(part.Get(), part->IsActiveSelf());
        }
    }
    int stage = 0;
    for (const HouseStageGraphics& entry : _definition.houseStageGraphics) {
        // With houseStage 2, entries 0 and 1 are switched on and the rest off. Order matters for a
        // part named twice: added by entry 0 and cleared by entry 2, it is shown and then hidden
        // again at stage 3.
        entry.SetObjectsActive(++stage <= houseStage);
    }
    for (const auto& [part, wasActive] : carried) {
        part->SetActive(wasActive);
    }
}

void HouseStages::AnimateStage(int houseStage, ClawController& clawManager, int clawSortingOrder,
                               const HubSoundsPackData& soundPack) {
    TrackingManager::TrackHouseUpgrade(PlayerData().CurrentArea(), houseStage);
    if (const auto sound = PlayCustomizableSound(HubSound::BuildHouse, soundPack)) {
        sound->SetFadeInOut(BUILD_SOUND_FADE_TIME);
    }
    // Stage 3 uses entry 2. For stage 0, or one past the last entry, at() throws, and by then the
    // tracking and sound calls have already been made.
    TryAnimateHouseUpgradesSwitch(_definition.houseStageGraphics.at(static_cast<std::size_t>(houseStage - 1)),
                                  clawManager, clawSortingOrder);
}

Node* HouseStages::FirstPartOf(std::size_t index) const {
    const std::vector<HouseUpgradeObject>& parts = _definition.houseStageGraphics.at(index).graphics;
    return parts.empty() ? nullptr : parts.front().graphic;
}

void HouseStages::TryAnimateHouseUpgradesSwitch(const HouseStageGraphics& entry, ClawController& claw,
                                                int clawSortingOrder) {
    for (const HouseUpgradeObject& part : entry.graphicsToRemove) {
        if (!part.graphic) {
            continue;
        }
        Shadow* shadow = part.shadow;
        // Entered before the claw is called, so that even a release that comes at once finds its
        // entry to erase.
        _inClaw.emplace_back(part.graphic);
        claw.TryPickUpObject(*part.graphic, part.clawOffset + GRIP_DEPTH, ShowShadow(shadow),
                             ReleaseFromClaw(HideShadow(shadow)), ShowShadow(shadow), clawSortingOrder);
    }
    for (const HouseUpgradeObject& part : entry.graphics) {
        if (!part.graphic) {
            continue;
        }
        Shadow* shadow = part.shadow;
        _inClaw.emplace_back(part.graphic);
        claw.TryPlaceObject(*part.graphic, part.startingPos, part.clawOffset + GRIP_DEPTH, ShowShadow(shadow),
                            ReleaseFromClaw(HideShadow(shadow)), SetDown(shadow), clawSortingOrder);
    }
}

Callback HouseStages::ReleaseFromClaw(Callback onComplete) {
    return [this, onComplete = std::move(onComplete)](Node& part) {
        // Erases each entry for this part, along with references whose nodes are gone, before
        // onComplete runs.
        std::erase_if(_inClaw, [&part](const Ref<Node>& held) { return !held || held.Get() == &part; });
        onComplete(part);
    };
}

void HouseStageGraphics::Init() {
    for (std::vector<HouseUpgradeObject>* parts : {&graphics, &graphicsToRemove}) {
        for (HouseUpgradeObject& part : *parts) {
            if (part.graphic) {
                // Reads the current position, so a call while a part is away from its spot would
                // make that the place where the claw sets it down.
                part.startingPos = part.graphic->Position();
            }
        }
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
