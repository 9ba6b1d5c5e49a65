#pragma once

#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"

namespace lumbrook::hub {

class CameraMove;
class CharControllerBase;
class Hint;
class OccupiableObjectsMediator;
class WorldFade;
class ToyBase;

/// When the battery is nearly flat: seats a character on a toy and has the player tap it until a unit is charged.
class ToyEnergyTutorial final : public DelayedTutorialBase {
public:
    /// Others nearer than this, across, are sent out of the way.
    static constexpr float POMBLE_REPOSITION_DISTANCE = 3;

    /// All of them must outlive it.
    ToyEnergyTutorial(OccupiableObjectsMediator& occupiableObjectsMediator, IPomblesManager& pomblesManager,
                      UIManager& uiManager, WorldFade& worldFade, CameraMove& camera, Hint& hint,
                      IInputManager& inputManager, const ISequenceManager& sequenceManager)
        : DelayedTutorialBase(uiManager, inputManager, sequenceManager),
          occupiableObjectsMediator(occupiableObjectsMediator), pomblesManager(pomblesManager), worldFade(worldFade),
          camera(camera), hint(hint) {}

    HubTutorials Tutorial() const override { return HubTutorials::ToyEnergyTutorial; }
    /// The character left the toy before the lesson was learnt.
    bool CompletedPrematurely() const override { return completedPrematurely; }
    bool CanExecute() override;
    void OnCharacterRemove() override;
    void Clear() override;
    bool CanUpdateSystem(TutorialSystemInterrupts /*system*/) const override { return true; }
    void TutorialIsAlreadyCompleted() override {}

private:
    engine::Component& RoutineHost() const override { return pomblesManager.SceneComponent(); }
    engine::Seconds WaitTime() const override { return 8; }
    bool TryInit() override { return true; }
    void OnNotActivated() override {}
    float ResetTimeMultiplier() const override { return 1; }
    bool CanComplete() override;
    void StartTutorial() override;
    void CompleteTutorial() override;

    void SeatOneAndPauseTheRest(ToyBase& chosen) const;
    void Spotlight(CharControllerBase& staged);
    void MoveOthersAway() const;

    OccupiableObjectsMediator& occupiableObjectsMediator;
    IPomblesManager& pomblesManager;
    WorldFade& worldFade;
    CameraMove& camera;
    Hint& hint;
    bool completedPrematurely = false;
    int energyAtStart = 0;
    engine::Ref<CharControllerBase> character;
    engine::Ref<ToyBase> toy;
};

} // namespace lumbrook::hub
