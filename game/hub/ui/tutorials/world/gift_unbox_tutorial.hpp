#pragma once

#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"

namespace lumbrook::hub {

class GiftBox;

/// Once a visit, points at a gift box that the player can afford until it is opened.
class GiftUnboxTutorial final : public DelayedTutorialBase {
public:
    using DelayedTutorialBase::DelayedTutorialBase;

    HubTutorials Tutorial() const override { return HubTutorials::GiftUnboxTutorial; }
    TutorialExecutionType Type() const override { return TutorialExecutionType::Recurrent; }
    bool CanExecute() override;

private:
    engine::Seconds WaitTime() const override { return 15; }
    engine::Component& RoutineHost() const override { return UIManagerHost(); }
    bool TryInit() override;
    void OnNotActivated() override {}
    bool CanComplete() override;
    void StartTutorial() override;
    void CompleteTutorial() override {
        ReleaseScreen();
        _giftBox = nullptr;
    }

    GiftBox* FindAffordableBox() const;

    engine::Ref<GiftBox> _giftBox;
    /// How many toys were unlocked when the wait began; a box opened during the wait is the goal reached unseen.
    std::size_t _unlockedToysAtWait = 0;
};

} // namespace lumbrook::hub
