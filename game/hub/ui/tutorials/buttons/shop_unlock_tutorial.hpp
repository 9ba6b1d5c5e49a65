#pragma once

#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"

namespace lumbrook::hub {

/// Opens an area's coin shop once there is something to buy in it, and singles out its button.
class ShopUnlockTutorial final : public DelayedTutorialBase {
public:
    /// The last of the required adult kinds may still be a blob.
    ShopUnlockTutorial(UIManager& uiManager, IInputManager& inputManager, const ISequenceManager& sequenceManager,
                       int adultTypesRequirement)
        : DelayedTutorialBase(uiManager, inputManager, sequenceManager), adultTypesRequirement(adultTypesRequirement) {}

    HubTutorials Tutorial() const override { return HubTutorials::ShopUnlock; }
    TutorialExecutionType Type() const override { return TutorialExecutionType::HubSpecific; }
    bool CanExecute() override;
    bool CanUpdateSystem(TutorialSystemInterrupts /*system*/) const override { return true; }
    void TutorialIsAlreadyCompleted() override {}

private:
    enum class ShopUnlockTutorialStage { OpenShop, BuyCapsule };

    engine::Seconds WaitTime() const override { return 4; }
    engine::Component& RoutineHost() const override { return UIManagerHost(); }
    bool TryInit() override { return true; }
    void OnNotActivated() override {}
    bool CanComplete() override { return stage != ShopUnlockTutorialStage::OpenShop; }
    bool CanUpdateTimer() const override;
    void StartTutorial() override;
    void CompleteTutorial() override;

    bool HasEnoughKinds() const;

    int adultTypesRequirement;
    ShopUnlockTutorialStage stage = ShopUnlockTutorialStage::OpenShop;
};

} // namespace lumbrook::hub
