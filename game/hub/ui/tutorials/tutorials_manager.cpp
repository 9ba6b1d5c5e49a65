/*
 * Feeds hub events to the tutorials. A typical handler first postpones a delayed tutorial through
 * DelayActiveTutorial, then passes a list to Check, which hands each entry in turn to
 * CheckAndTryExecuteTutorial. Handlers for a goal just reached go through
 * TryExecuteOrForceCompleteTutorial instead. The flag waitingForGiftSequence is shared by all of
 * this: OnStart and OnBeforeSequence raise it, OnGiftSequenceComplete lowers it, and CanActivate
 * refuses while it is up.
 */
#include "game/hub/ui/tutorials/tutorials_manager.hpp"

#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"

namespace lumbrook::hub {

using enum HubTutorials;

TutorialsManager::TutorialsManager(const ITutorialFactory& factory) {
    const TutorialsSavedDataManager& saved = SavedDataManager::Instance().TutorialDataManager();
    for (std::unique_ptr<TutorialBase>& tutorial : factory.CreateAndGetTutorials()) {
        // Both the tutorial and its type go into the question. One already completed is only told
        // so and never joins the manager's list.
        if (saved.IsCompletedHubTutorials(tutorial->Tutorial(), tutorial->Type())) {
            tutorial->TutorialIsAlreadyCompleted();
        } else {
            AddTutorial(std::move(tutorial));
        }
    }
}

bool TutorialsManager::CanUpdateSystem(TutorialSystemInterrupts system) const {
    return !IsTutorialActive() || ActiveTutorial()->CanUpdateSystem(system);
}

void TutorialsManager::OnStart() {
    // Raised before the checks, so CanActivate refuses during them. AreaUnlock ignores its
    // canActivate argument and can still grant the starter set here.
    waitingForGiftSequence = true;
    Check({AreaUnlock, ClawButtonTutorial});
}

void TutorialsManager::OnGiftSequenceCapsulesSpawned() {
    Check({AreaUnlock});
}

void TutorialsManager::OnGiftSequenceComplete() {
    // Must be lowered before the checks below, or CanActivate would turn every one of them down.
    waitingForGiftSequence = false;
    Check({HatchTutorial, MergeBlobTutorial, MergeAdultTutorial, ToyEnergyTutorial, GiftUnboxTutorial,
           RecurrentHatchTutorial, ShopUnlock, MapButtonTutorial, FoodTutorial});
    if (IsTutorialCompleted(GiftUnboxTutorial)) {
        Check({HouseUpgradeTutorial});
    }
    CheckRecurrentMerge();
}

void TutorialsManager::OnPartySequenceComplete() {
    Check({MapButtonTutorial});
}

void TutorialsManager::OnMergeCharacters(MergeResult mergeResult) {
    DelayActiveTutorial();
    if (mergeResult != MergeResult::ActivatedParty) {
        Check({ShopUnlock});
        // Runs before MergeBlobTutorial and MergeAdultTutorial are dealt with below, so it goes by
        // what was completed before this merge. The merge that completes the second of them does
        // not lead straight on to the recurrent one.
        CheckRecurrentMerge();
        TryExecuteOrForceCompleteTutorial(MergeBlobTutorial);
        Check({MergeAdultTutorial, ClawButtonTutorial});
    }
    if (IsTutorialActive()) {
        ActiveTutorial()->OnCharacterRemove();
    }
}

void TutorialsManager::OnCapsuleSlotUnlocked() {
    DelayActiveTutorial();
    TryExecuteOrForceCompleteTutorial(HouseUpgradeTutorial);
}

void TutorialsManager::OnCapsuleOpen() {
    DelayActiveTutorial();
    // HatchTutorial goes first, so it can release the screen before MergeBlobTutorial is
    // considered.
    Check({HatchTutorial, MergeBlobTutorial, ClawButtonTutorial, ToyEnergyTutorial, ShopUnlock, GiftUnboxTutorial,
           RecurrentHatchTutorial});
}

void TutorialsManager::OnShopOpened() {
    DelayActiveTutorial();
    Check({ShopUnlock});
}

void TutorialsManager::OnShopClosed() {
    Check({ShopUnlock});
}

void TutorialsManager::OnGameExit() {
    ForceCompleteTutorial(ClawButtonTutorial);
}

void TutorialsManager::OnStartedLoadingMap() {
    ForceCompleteTutorial(MapButtonTutorial);
}

void TutorialsManager::OnCharEatFood() {
    Check({FoodTutorial});
}

void TutorialsManager::OnToyInteraction() {
    DelayActiveTutorial();
    Check({ToyEnergyTutorial});
}

void TutorialsManager::OnToyUnlock() {
    DelayActiveTutorial();
    // Also counts for a player who was never shown the hint: the tutorial is then completed
    // outright, which OnGiftSequenceComplete requires before it checks HouseUpgradeTutorial.
    TryExecuteOrForceCompleteTutorial(GiftUnboxTutorial);
}

void TutorialsManager::IgnoreDelayAndStartTutorial(HubTutorials tutorial) {
    auto* delayed = dynamic_cast<DelayedTutorialBase*>(FindPending(tutorial));
    // The cast gives null for a null pointer and for a tutorial without a delay. CanExecute is
    // asked again, since only the wait may be skipped, not the conditions.
    if (delayed && delayed->CanExecute()) {
        delayed->IgnoreWaitAndStart();
    }
}

bool TutorialsManager::CanActivate(const TutorialBase& tutorial) const {
    return !waitingForGiftSequence && TutorialsManagerBase::CanActivate(tutorial);
}

void TutorialsManager::Check(std::initializer_list<HubTutorials> tutorials) {
    for (const HubTutorials tutorial : tutorials) {
        CheckAndTryExecuteTutorial(tutorial);
    }
}

void TutorialsManager::CheckRecurrentMerge() {
    if (IsTutorialCompleted(MergeBlobTutorial) && IsTutorialCompleted(MergeAdultTutorial)) {
        Check({RecurrentMergeTutorial});
    }
}

void TutorialsManager::DelayActiveTutorial() {
    if (auto* delayed = dynamic_cast<DelayedTutorialBase*>(ActiveTutorial())) {
        delayed->DelayTutorial();
    }
}

void TutorialsManager::TryExecuteOrForceCompleteTutorial(HubTutorials tutorial) {
    if (IsTutorialCurrentlyActive(tutorial)) {
        CheckAndTryExecuteTutorial(tutorial);
    } else {
        ForceCompleteTutorial(tutorial);
    }
}

} // namespace lumbrook::hub
