#include "game/hub/ui/tutorials/world/gift_unbox_tutorial.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/toys/gift_box.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/input/input_state.hpp"
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"
#include "game/hub/world/stage/camera_move.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float CAMERA_LIFT = 1.5F;

} // namespace

bool GiftUnboxTutorial::CanExecute() {
    return IsActive() || (CharsData().AllCapsulesSpotsAreEmpty() && FindAffordableBox());
}

bool GiftUnboxTutorial::TryInit() {
    _unlockedToysAtWait = HubData().UnlockedToys().size();
    return true;
}

bool GiftUnboxTutorial::CanComplete() {
    // Before the hand shows, the lesson has no box of its own: a child who opens any box meanwhile has done what it
    // teaches. Left waiting, it could find no box left to show and then never complete.
    if (!_giftBox) {
        return HubData().UnlockedToys().size() > _unlockedToysAtWait;
    }
    return _giftBox->IsOpened();
}

void GiftUnboxTutorial::StartTutorial() {
    _scene.inputManager.CancelDragState();
    GiftBox* box = FindAffordableBox();
    if (!box) {
        Clear();
        return;
    }
    _giftBox = box;
    ZoomAndLock(CLOSE_UP_ZOOM, box->GetNode().Position().z - _scene.camera.GetNode().Position().y + CAMERA_LIFT);
    _scene.hint.Show(*box, HintAnimations::Tap);
    _scene.camera.MoveCameraToX(box->GetCenterPosition().x);
    DimAllBut({box});
    _scene.uiManager.HideUI({});
}

GiftBox* GiftUnboxTutorial::FindAffordableBox() const {
    for (const auto& box : _scene.mediator.GiftBoxes()) {
        if (box->Price() <= PlayerData().Materials()) {
            return &*box;
        }
    }
    return nullptr;
}

} // namespace lumbrook::hub
