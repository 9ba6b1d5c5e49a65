#include "game/hub/ui/tutorials/world/house_upgrade_tutorial.hpp"

#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/i_house_controller.hpp"
#include "game/hub/world/stage/camera_move.hpp"

namespace lumbrook::hub {

bool HouseUpgradeTutorial::CanExecute() {
    return IsActive() || _scene.house.IsAnyCapsuleSpotPurchasable();
}

void HouseUpgradeTutorial::StartTutorial() {
    CapsuleSpot* spot = _scene.house.TryGetAnyLockedPurchasableSpot();
    if (!spot) {
        return;
    }
    _capsuleSpot = spot;
    ZoomAndLock(CLOSE_UP_ZOOM);
    _scene.hint.Show(*spot, HintAnimations::Tap);
    _scene.camera.MoveCameraToX(spot->GetCenterPosition().x);
    DimAllBut({spot});
    _scene.uiManager.HideUI({});
}

void HouseUpgradeTutorial::CompleteTutorial() {
    ReleaseScreen();
    _capsuleSpot = nullptr;
}

} // namespace lumbrook::hub
