/*
 * Finds a finished capsule, points at it and waits for the blob count to rise. CanExecute looks
 * for a candidate, TryExecute stages it through PointAt, and a later TryExecute compares BlobTotal
 * with the count stored at that moment, releases the screen and returns true. The recurrent
 * variant reuses all of this and only narrows CanExecute.
 */
#include "game/hub/ui/tutorials/world/hatch_tutorials.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/i_house_controller.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/world_fade.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

bool IsOccupied(const CapsuleSpotData& spot) {
    return spot.CapsuleSpotState() == CapsuleSpotState::Occupied;
}

bool HasRunOut(const CapsuleSpotData& spot) {
    return IsOccupied(spot) && spot.TimerEnd() < DateTime::UtcNow();
}

} // namespace

bool HatchTutorial::CanExecute() {
    // The saved spots are asked first; with none occupied, the capsules in the scene are not
    // searched.
    return IsActive() || (std::ranges::any_of(CharsData().CapsuleSpots(), IsOccupied) && FindReadyCapsule());
}

bool HatchTutorial::TryExecute(bool canActivate) {
    // If there were 3 blobs when the capsule was pointed at, the tutorial ends at 4.
    if (IsActive() && BlobTotal() > initialBlobCount) {
        // No count can exceed this, so the branch stays shut until PointAt stores a new one.
        initialBlobCount = std::numeric_limits<int>::max();
        ReleaseScreen(hint, cameraMove, worldFade, uiManager);
        return true;
    }
    if (CapsuleController* capsule = canActivate ? FindReadyCapsule() : nullptr) {
        PointAt(*capsule);
    }
    return false;
}

CapsuleController* HatchTutorial::FindReadyCapsule() const {
    CapsuleController* earliest = nullptr;
    for (CapsuleController* capsule : house.TryGetSpawnedCapsules()) {
        // A capsule that is already opening is passed over, since it needs no more tapping.
        const bool isReady = capsule->Timer().HasCompleted() && !capsule->IsCapsuleBeingOpened();
        // Of capsules that ended at 10:00 and 10:05, the first is kept. On equal times the one met
        // earlier stays.
        if (isReady && (!earliest || capsule->Timer().EndTime() < earliest->Timer().EndTime())) {
            earliest = capsule;
        }
    }
    return earliest;
}

void HatchTutorial::PointAt(CapsuleController& capsule) {
    initialBlobCount = BlobTotal();
    ZoomAndLock(cameraMove, CLOSE_UP_ZOOM);
    uiManager.HideUI({});
    hint.Show(capsule, HintAnimations::Mash);
    cameraMove.MoveCameraToX(capsule.GetCenterPosition().x);
    DimAllBut(worldFade, hint, {&capsule});
    SetActive(true);
}

// canStart is settled once, from the saved timers at construction. A capsule that runs out later
// in the visit does not turn it on.
HatchRecurrentTutorial::HatchRecurrentTutorial(CameraMove& cameraMove, WorldFade& worldFade, IHouseController& house,
                                               UIManager& uiManager, Hint& hint, IPomblesManager& pomblesManager)
    : HatchTutorial(cameraMove, worldFade, house, uiManager, hint),
      canStart(std::ranges::any_of(CharsData().CapsuleSpots(), HasRunOut)), pomblesManager(pomblesManager) {}

bool HatchRecurrentTutorial::CanExecute() {
    return canStart && HatchTutorial::CanExecute() && !pomblesManager.IsAllAdultsUnlocked() &&
           SavedDataManager::Instance().TutorialDataManager().IsCompletedHubTutorials(HubTutorials::HatchTutorial,
                                                                                      TutorialExecutionType::Normal);
}

} // namespace lumbrook::hub
