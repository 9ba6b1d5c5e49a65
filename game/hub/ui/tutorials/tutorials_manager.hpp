#pragma once

#include "game/foundation/tutorials/tutorials_manager_base.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/ui/tutorials/i_tutorial_factory.hpp"

#include <initializer_list>

namespace lumbrook::hub {

/// Turns what happens in a hub area into checks of its tutorials. The order of the checks is their priority, since
/// only one can take the screen. It lives for one visit.
class TutorialsManager final : public TutorialsManagerBase<HubTutorials, TutorialBase> {
public:
    explicit TutorialsManager(const ITutorialFactory& factory);

    bool CanUpdateSystem(TutorialSystemInterrupts system) const;

    void OnStart();
    /// No tutorial starts to show from here until `OnGiftSequenceComplete`.
    void OnBeforeSequence() { waitingForGiftSequence = true; }
    void OnGiftSequenceCapsulesSpawned();
    void OnGiftSequenceComplete();
    void OnPartySequenceComplete();
    void OnMergeCharacters(MergeResult mergeResult);
    void OnCapsuleSlotUnlocked();
    void OnCapsuleClick() { DelayActiveTutorial(); }
    void OnCapsuleOpen();
    void OnShopOpened();
    void OnShopClosed();
    void OnGameExit();
    void OnStartedLoadingMap();
    void OnCharEatFood();
    void OnToyInteraction();
    void OnToyUnlock();

    /// Ends the idle wait of a delayed tutorial.
    void IgnoreDelayAndStartTutorial(HubTutorials tutorial);

private:
    bool CanActivate(const TutorialBase& tutorial) const override;
    void Check(std::initializer_list<HubTutorials> tutorials);
    void CheckRecurrentMerge();
    void DelayActiveTutorial();
    /// For a goal that the player has just reached, taught or not.
    void TryExecuteOrForceCompleteTutorial(HubTutorials tutorial);

    bool waitingForGiftSequence = false;
};

} // namespace lumbrook::hub
