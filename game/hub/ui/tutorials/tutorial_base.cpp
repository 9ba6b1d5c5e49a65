/*
 * Shared helpers for the hub lessons, in two groups. One answers questions about progress from
 * saved data, such as what is left to hatch and how many characters or kinds there are. The other
 * changes the screen: `ZoomAndLock` and `DimAllBut` single something out, and `ReleaseScreen`
 * reverses both. The helpers keep no state of their own, so a lesson has to pair these calls
 * itself.
 */
#include "game/hub/ui/tutorials/tutorial_base.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/world_fade.hpp"

#include <algorithm>

namespace lumbrook::hub {

namespace {

// Adds up individuals, where `KindsIn` counts entries: counts of 3, 0 and 1 total 4 here but make
// 2 kinds there.
int Total(const CharsSavedDataManagerBase::Counts& counts) {
    int total = 0;
    for (const auto& [type, count] : counts) {
        total += count;
    }
    return total;
}

} // namespace

bool TutorialBase::AreAllCapsulesHatched() {
    return CharsData().AllCapsulesSpotsAreEmpty() && RewardsData().ClawRewardsCapsules().empty();
}

bool TutorialBase::IsNothingLeftToHatch() {
    return AreAllCapsulesHatched() && HubData().InventoryCapsules().empty();
}

int TutorialBase::BlobTotal() {
    return Total(CharsData().Blobs());
}

int TutorialBase::AdultTotal() {
    return Total(CharsData().Adults());
}

int TutorialBase::KindsIn(const CharsSavedDataManagerBase::Counts& counts) {
    // An entry may be present with a count of zero, so the size of the container would not do.
    return static_cast<int>(
        std::count_if(counts.begin(), counts.end(), [](const auto& kind) { return kind.second > 0; }));
}

void TutorialBase::ZoomAndLock(CameraMove& camera, float zoom, float offsetY) {
    camera.Zoom(zoom, offsetY);
    camera.SetLocked(true);
}

void TutorialBase::DimAllBut(WorldFade& worldFade, Hint& hint, std::vector<IRenderer*> spared) {
    // The list is taken by value, so adding the hint leaves the caller's own list unchanged.
    spared.push_back(&hint);
    worldFade.ShowExcept(spared).SetColoringMode(ColoringType::Fill).PlayAlphaAnimation();
}

void TutorialBase::ReleaseScreen(Hint& hint, CameraMove& camera, WorldFade& worldFade, UIManager& uiManager) {
    hint.Hide();
    // Zoom 1 with no offset undoes `ZoomAndLock`; the lock is a separate setting and has to be
    // lifted as well.
    camera.Zoom(1, 0);
    camera.SetLocked(false);
    worldFade.Hide();
    uiManager.ShowUI();
}

void TutorialBase::ResumeCharacters(IPomblesManager& pomblesManager) {
    for (CharControllerBase* character : PombleList(pomblesManager.Pombles())) {
        character->ResumeMove(true);
    }
}

} // namespace lumbrook::hub
