#pragma once

#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/i_house_controller.hpp"

namespace lumbrook::hub {

/// Points at a locked capsule spot that the player can afford.
class HouseUpgradeTutorial final : public DelayedTutorialBase {
public:
    using DelayedTutorialBase::DelayedTutorialBase;

    HubTutorials Tutorial() const override { return HubTutorials::HouseUpgradeTutorial; }
    bool CanExecute() override;

private:
    engine::Component& RoutineHost() const override { return _scene.house.SceneComponent(); }
    engine::Seconds WaitTime() const override { return 8; }
    bool TryInit() override { return true; }
    void OnNotActivated() override {}
    bool CanComplete() override { return true; }
    void StartTutorial() override;
    void CompleteTutorial() override;

    engine::Ref<CapsuleSpot> _capsuleSpot;
};

} // namespace lumbrook::hub
