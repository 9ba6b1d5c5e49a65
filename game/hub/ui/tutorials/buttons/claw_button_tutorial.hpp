#pragma once

#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"

namespace lumbrook::hub {

/// Brings in the battery with the energy for a first game and singles out the claw button. It has no goal of its own:
/// leaving the area completes it.
class ClawButtonTutorial final : public DelayedTutorialBase {
public:
    ClawButtonTutorial(UIManager& uiManager, IInputManager& inputManager, const ISequenceManager& sequenceManager,
                       int initialEnergyAccumulation)
        : DelayedTutorialBase(uiManager, inputManager, sequenceManager),
          initialEnergyAccumulation(initialEnergyAccumulation) {}

    HubTutorials Tutorial() const override { return HubTutorials::ClawButtonTutorial; }
    bool CanExecute() override { return true; }
    bool CanUpdateSystem(TutorialSystemInterrupts system) const override {
        return system != TutorialSystemInterrupts::Toys;
    }
    void TutorialIsAlreadyCompleted() override {}

private:
    engine::Seconds WaitTime() const override;
    engine::Component& RoutineHost() const override { return UIManagerHost(); }
    void CompleteTutorial() override {}
    bool CanComplete() override { return false; }
    bool TryInit() override;
    void OnNotActivated() override;
    void StartTutorial() override;

    static bool HasAnyCharacter() { return BlobTotal() + AdultTotal() > 0; }

    int initialEnergyAccumulation;
};

} // namespace lumbrook::hub
