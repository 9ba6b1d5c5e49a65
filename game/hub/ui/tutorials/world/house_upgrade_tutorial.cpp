/*
 * Directs the player to a locked capsule spot that can be bought. CanExecute only asks the house
 * whether there is one, StartTutorial picks it and stages camera, hint and fade around it, and
 * CompleteTutorial hands the screen back.
 */
#include "game/hub/ui/tutorials/world/house_upgrade_tutorial.hpp"

#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/i_house_controller.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/world_fade.hpp"

namespace lumbrook::hub {

bool HouseUpgradeTutorial::CanExecute() {
    return IsActive() || house.IsAnyCapsuleSpotPurchasable();
}

void HouseUpgradeTutorial::StartTutorial() {
    // Looked up here because CanExecute keeps no spot.
    CapsuleSpot* spot = house.TryGetAnyLockedPurchasableSpot();
    if (!spot) {
        return;
    }
    capsuleSpot = spot;
    ZoomAndLock(camera, CLOSE_UP_ZOOM);
    hint.Show(*spot, HintAnimations::Tap);
    camera.MoveCameraToX(spot->GetCenterPosition().x);
    DimAllBut(worldFade, hint, {spot});
    uiManager.HideUI({});
}

void HouseUpgradeTutorial::CompleteTutorial() {
    ReleaseScreen(hint, camera, worldFade, uiManager);
    capsuleSpot = nullptr;
}

} // namespace lumbrook::hub
