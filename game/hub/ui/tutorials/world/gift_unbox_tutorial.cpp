/*
 * Points the camera and a tap hint at a gift box within the player's means. CanExecute and
 * StartTutorial both search through FindAffordableBox, and the box found is kept in giftBox, which
 * CanComplete then watches until it is opened.
 */
#include "game/hub/ui/tutorials/world/gift_unbox_tutorial.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/toys/gift_box.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/input/input_state.hpp"
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/world_fade.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float CAMERA_LIFT = 1.5F;

} // namespace

bool GiftUnboxTutorial::CanExecute() {
    return IsActive() || (CharsData().AllCapsulesSpotsAreEmpty() && FindAffordableBox());
}

bool GiftUnboxTutorial::CanComplete() {
    return giftBox && giftBox->IsOpened();
}

void GiftUnboxTutorial::StartTutorial() {
    inputManager.CancelDragState();
    GiftBox* box = FindAffordableBox();
    // Materials may have been spent since CanExecute was asked, so the search can come back empty.
    if (!box) {
        Clear();
        return;
    }
    giftBox = box;
    ZoomAndLock(camera, CLOSE_UP_ZOOM, box->GetNode().Position().z - camera.GetNode().Position().y + CAMERA_LIFT);
    hint.Show(*box, HintAnimations::Tap);
    camera.MoveCameraToX(box->GetCenterPosition().x);
    DimAllBut(worldFade, hint, {box});
    uiManager.HideUI({});
}

GiftBox* GiftUnboxTutorial::FindAffordableBox() const {
    for (const auto& box : occupiableObjectsMediator.GiftBoxes()) {
        // Takes the first match, not the cheapest: with 40 materials and prices 50, 30 and 10, the
        // box at 30 is chosen.
        if (box->Price() <= PlayerData().Materials()) {
            return &*box;
        }
    }
    return nullptr;
}

} // namespace lumbrook::hub
