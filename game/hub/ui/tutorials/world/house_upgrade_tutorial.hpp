/*
 * Declares a delayed tutorial that keeps no completion test of its own. The base class runs the
 * wait and calls the private overrides, and the manager checks it again when a capsule slot is
 * unlocked.
 */
#pragma once

#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/i_house_controller.hpp"

namespace lumbrook::hub {

// These are held only by reference, so their names are enough. IHouseController is included in
// full because RoutineHost calls it in this header.
class CameraMove;
class Hint;
class WorldFade;

/// Points at a locked capsule spot that the player can afford.
class HouseUpgradeTutorial final : public DelayedTutorialBase {
public:
    /// All of them must outlive it.
    HouseUpgradeTutorial(CameraMove& camera, UIManager& uiManager, IInputManager& inputManager,
                         const ISequenceManager& sequenceManager, WorldFade& worldFade, Hint& hint,
                         IHouseController& house)
        : DelayedTutorialBase(uiManager, inputManager, sequenceManager), camera(camera), worldFade(worldFade),
          hint(hint), house(house) {}

    HubTutorials Tutorial() const override { return HubTutorials::HouseUpgradeTutorial; }
    bool CanExecute() override;
    // Nothing is frozen while the hint is up, so the hub goes on around it.
    bool CanUpdateSystem(TutorialSystemInterrupts /*system*/) const override { return true; }
    void TutorialIsAlreadyCompleted() override {}

private:
    engine::Component& RoutineHost() const override { return house.SceneComponent(); }
    engine::Seconds WaitTime() const override { return 8; }
    bool TryInit() override { return true; }
    void OnNotActivated() override {}
    // The goal is judged by the manager's OnCapsuleSlotUnlocked, whereas GiftUnboxTutorial has to
    // test its box here.
    bool CanComplete() override { return true; }
    void StartTutorial() override;
    void CompleteTutorial() override;

    CameraMove& camera;
    WorldFade& worldFade;
    Hint& hint;
    IHouseController& house;
    engine::Ref<CapsuleSpot> capsuleSpot;
};

} // namespace lumbrook::hub
