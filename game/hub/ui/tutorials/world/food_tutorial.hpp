#pragma once

#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"
#include "game/hub/ui/tutorials/hint_sweep.hpp"

namespace lumbrook::hub {

class SeatSpot;

/// Shows how to drag a character to a seat of the feeding station. Any meal there ends it.
class FoodTutorial final : public DelayedTutorialBase {
public:
    /// Sweeps a second.
    static constexpr float HINT_MOVE_SPEED = 0.7F;
    /// Others nearer than this, across, are sent out of the way.
    static constexpr float POMBLE_REPOSITION_DISTANCE = 3;

    explicit FoodTutorial(const TutorialServices& services)
        : DelayedTutorialBase(services), hintRoutine(services.hint, HINT_MOVE_SPEED) {}

    HubTutorials Tutorial() const override { return HubTutorials::FoodTutorial; }
    bool CanExecute() override;
    void Clear() override;

private:
    engine::Component& RoutineHost() const override { return _scene.pomblesManager.SceneComponent(); }
    engine::Seconds WaitTime() const override { return 8; }
    bool TryInit() override { return true; }
    void OnNotActivated() override {}
    bool CanComplete() override { return true; }
    void StartTutorial() override;
    void CompleteTutorial() override;

    CharControllerBase* ChooseCharacter(const SeatSpot& seat) const;
    void ClearTheWay() const;

    HintSweep hintRoutine;
    engine::Ref<CharControllerBase> character;
    engine::Ref<SeatSpot> seatSpot;
};

} // namespace lumbrook::hub
