/*
 * Enables the map in the saved player data as soon as it is due, then points at its button after
 * the idle wait. `IsMapDue` decides whether `TryInit` lets the wait begin, and `IsForced` decides
 * whether `StartTutorial` only hints or also restricts the other buttons. Both are worked out
 * afresh from saved data, so a gentle lesson can turn into a forced one while it waits.
 */
#include "game/hub/ui/tutorials/buttons/map_button_tutorial.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/tracking/ab_testing_manager.hpp"
#include "game/hub/ui/ui_manager.hpp"

namespace lumbrook::hub {

namespace {

constexpr float FADE_ALPHA = 0.5F;

} // namespace

bool MapButtonTutorial::CanUpdateSystem(TutorialSystemInterrupts system) const {
    // Toys are held up only in the forced case; characters keep updating in both.
    return system != TutorialSystemInterrupts::Toys || !IsForced();
}

void MapButtonTutorial::TutorialIsAlreadyCompleted() {
    // Covers saved data in which the lesson is done but the map is still off. `TryInit` does not
    // run for a completed lesson, so the flag and the button are set here.
    if (IsMapDue() && !PlayerData().IsMapEnabled()) {
        PlayerData().SetMapEnabled(true);
        uiManager.ButtonsManager().MapButton().SetInteractable(true);
    }
}

bool MapButtonTutorial::TryInit() {
    if (!IsMapDue()) {
        return false;
    }
    PlayerData().SetMapEnabled(true);
    uiManager.ShowUI();
    return true;
}

void MapButtonTutorial::StartTutorial() {
    if (!IsForced()) {
        uiManager.ShowHintOverMap(false);
        return;
    }
    uiManager.HideUI({UIElement::Buttons});
    uiManager.ShowHintOverMap(true);
    uiManager.ShowTransparentFade(UIElement::MapButton, FADE_ALPHA);
    uiManager.ButtonsManager().SetAllButtonsInteractable(false);
    // Must follow the call that disables all buttons, or the map button would be disabled with
    // them.
    uiManager.ButtonsManager().MapButton().SetInteractable(true);
}

bool MapButtonTutorial::IsForced() const {
    return PlayerData().IsAreaComplete(area);
}

bool MapButtonTutorial::IsMapDue() const {
    if (IsForced()) {
        return true;
    }
    if (AbTestingManager::IsSoftMapTutorialDisabled()) {
        return false;
    }
    const CharsSavedDataManagerBase& chars = SavedDataManager::Instance().SpecificCharsDataManager(area);
    // One adult of the required kind is enough. With only a blob of it, two different adult kinds
    // are needed: adult counts of 3 and 1 pass, while 4 of a single kind do not.
    return chars.AdultCount(requiredCharacterTypeToUnlockMap) > 0 ||
           (chars.BlobCount(requiredCharacterTypeToUnlockMap) > 0 &&
            KindsIn(chars.Adults()) >= ADULT_COUNT_TO_UNLOCK_MAP_IF_HAS_BLOB);
}

} // namespace lumbrook::hub
