#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"

namespace lumbrook::hub {

/// Switches the map on and points at its button: gently once a certain kind has come far enough, and with nothing
/// else left to press once the area is complete. Opening the map completes it.
class MapButtonTutorial final : public DelayedTutorialBase {
public:
    static constexpr int ADULT_COUNT_TO_UNLOCK_MAP_IF_HAS_BLOB = 2;

    MapButtonTutorial(UIManager& uiManager, IInputManager& inputManager, const ISequenceManager& sequenceManager,
                      HubAreaType area, PombleType requiredCharacterTypeToUnlockMap)
        : DelayedTutorialBase(uiManager, inputManager, sequenceManager), area(area),
          requiredCharacterTypeToUnlockMap(requiredCharacterTypeToUnlockMap) {}

    HubTutorials Tutorial() const override { return HubTutorials::MapButtonTutorial; }
    bool CanExecute() override { return true; }
    bool CanUpdateSystem(TutorialSystemInterrupts system) const override;
    void TutorialIsAlreadyCompleted() override;

private:
    engine::Seconds WaitTime() const override { return 5; }
    engine::Component& RoutineHost() const override { return UIManagerHost(); }
    void OnNotActivated() override {}
    void CompleteTutorial() override {}
    bool CanComplete() override { return false; }
    bool TryInit() override;
    void StartTutorial() override;

    bool IsForced() const;
    bool IsMapDue() const;

    HubAreaType area;
    PombleType requiredCharacterTypeToUnlockMap;
};

} // namespace lumbrook::hub
