#pragma once

#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"

namespace lumbrook::hub {

/// Points at a locked capsule spot that the player can afford.
class HouseUpgradeTutorial final : public DelayedTutorialBase {
public:
    using DelayedTutorialBase::DelayedTutorialBase;

    HubTutorials Tutorial() const override { return HubTutorials::HouseUpgradeTutorial; }
    bool CanExecute() override;

private:
    engine::Seconds WaitTime() const override { return 8; }
    bool CanComplete() override { return true; }
    void StartTutorial() override;
    void CompleteTutorial() override { ReleaseScreen(); }
};

} // namespace lumbrook::hub
