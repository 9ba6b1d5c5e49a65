#pragma once

#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"
#include "game/hub/ui/tutorials/hint_sweep.hpp"

namespace lumbrook::hub {

class CameraMove;
class Hint;
class OccupiableObjectsMediator;
class SeatSpot;
class WorldFade;

/// Shows how to drag a character to a seat of the feeding station. Any meal there ends it.
class FoodTutorial final : public DelayedTutorialBase {
public:
    /// Sweeps a second.
    static constexpr float HINT_MOVE_SPEED = 0.7F;
    /// Others nearer than this, across, are sent out of the way.
    static constexpr float POMBLE_REPOSITION_DISTANCE = 3;

    /// All of them must outlive it.
    FoodTutorial(OccupiableObjectsMediator& occupiableObjectsMediator, IPomblesManager& pomblesManager,
                 UIManager& uiManager, WorldFade& worldFade, CameraMove& camera, Hint& hint,
                 IInputManager& inputManager, const ISequenceManager& sequenceManager)
        : DelayedTutorialBase(uiManager, inputManager, sequenceManager),
          occupiableObjectsMediator(occupiableObjectsMediator), pomblesManager(pomblesManager), worldFade(worldFade),
          camera(camera), hint(hint), hintRoutine(hint, HINT_MOVE_SPEED) {}

    HubTutorials Tutorial() const override { return HubTutorials::FoodTutorial; }
    bool CanExecute() override;
    void Clear() override;
    bool CanUpdateSystem(TutorialSystemInterrupts /*system*/) const override { return true; }
    void TutorialIsAlreadyCompleted() override {}

private:
    engine::Component& RoutineHost() const override { return pomblesManager.SceneComponent(); }
    engine::Seconds WaitTime() const override { return 8; }
    bool TryInit() override { return true; }
    void OnNotActivated() override {}
    bool CanComplete() override { return true; }
    void StartTutorial() override;
    void CompleteTutorial() override;

    CharControllerBase* ChooseCharacter(const SeatSpot& seat) const;
    void ClearTheWay() const;

    OccupiableObjectsMediator& occupiableObjectsMediator;
    IPomblesManager& pomblesManager;
    WorldFade& worldFade;
    CameraMove& camera;
    Hint& hint;
    HintSweep hintRoutine;
    engine::Ref<CharControllerBase> character;
    engine::Ref<SeatSpot> seatSpot;
};

} // namespace lumbrook::hub
