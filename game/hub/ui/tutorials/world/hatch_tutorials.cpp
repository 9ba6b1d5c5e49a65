#include "game/hub/ui/tutorials/world/hatch_tutorials.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/i_house_controller.hpp"
#include "game/hub/world/stage/camera_move.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

bool IsOccupied(const CapsuleSpotData& spot) {
    return spot.capsuleSpotState == CapsuleSpotState::Occupied;
}

bool HasRunOut(const CapsuleSpotData& spot) {
    return IsOccupied(spot) && spot.timerEnd < DateTime::UtcNow();
}

} // namespace

bool HatchTutorial::CanExecute() {
    return IsActive() || (std::ranges::any_of(CharsData().CapsuleSpots(), IsOccupied) && FindReadyCapsule());
}

bool HatchTutorial::TryExecute(bool canActivate) {
    if (IsActive() && BlobTotal() > _initialBlobCount) {
        _initialBlobCount = std::numeric_limits<int>::max();
        ReleaseScreen();
        return true;
    }
    if (CapsuleController* capsule = canActivate ? FindReadyCapsule() : nullptr) {
        PointAt(*capsule);
    }
    return false;
}

CapsuleController* HatchTutorial::FindReadyCapsule() const {
    CapsuleController* earliest = nullptr;
    for (CapsuleController* capsule : _scene.house.TryGetSpawnedCapsules()) {
        const bool isReady = capsule->Timer().HasCompleted() && !capsule->IsCapsuleBeingOpened();
        if (isReady && (!earliest || capsule->Timer().EndTime() < earliest->Timer().EndTime())) {
            earliest = capsule;
        }
    }
    return earliest;
}

void HatchTutorial::PointAt(CapsuleController& capsule) {
    _initialBlobCount = BlobTotal();
    ZoomAndLock(CLOSE_UP_ZOOM);
    _scene.uiManager.HideUI({});
    _scene.hint.Show(capsule, HintAnimations::Mash);
    _scene.camera.MoveCameraToX(capsule.GetCenterPosition().x);
    DimAllBut({&capsule});
    SetActive(true);
}

HatchRecurrentTutorial::HatchRecurrentTutorial(const TutorialServices& services)
    : HatchTutorial(services), _canStart(std::ranges::any_of(CharsData().CapsuleSpots(), HasRunOut)) {}

bool HatchRecurrentTutorial::CanExecute() {
    return _canStart && HatchTutorial::CanExecute() && !_scene.pomblesManager.IsAllAdultsUnlocked() &&
           SavedDataManager::Instance().TutorialDataManager().IsCompletedHubTutorials(HubTutorials::HatchTutorial,
                                                                                      TutorialExecutionType::Normal);
}

} // namespace lumbrook::hub
