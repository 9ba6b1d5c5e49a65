/*
 * Declares a delayed tutorial whose end depends on one particular box. The base class drives the
 * wait and calls the private overrides; StartTutorial sets giftBox, CanComplete reads it and
 * CompleteTutorial resets it.
 */
#pragma once

#include "game/hub/ui/tutorials/delayed_tutorial_base.hpp"

namespace lumbrook::hub {

// Names are enough here, because the class holds these only by reference or through Ref and calls
// none of their members in this header.
class CameraMove;
class GiftBox;
class Hint;
class OccupiableObjectsMediator;
class WorldFade;

/// Once a visit, points at a gift box that the player can afford until it is opened.
class GiftUnboxTutorial final : public DelayedTutorialBase {
public:
    /// All of them must outlive it.
    GiftUnboxTutorial(OccupiableObjectsMediator& occupiableObjectsMediator, CameraMove& camera, UIManager& uiManager,
                      IInputManager& inputManager, const ISequenceManager& sequenceManager, WorldFade& worldFade,
                      Hint& hint)
        : DelayedTutorialBase(uiManager, inputManager, sequenceManager),
          occupiableObjectsMediator(occupiableObjectsMediator), camera(camera), worldFade(worldFade), hint(hint) {}

    HubTutorials Tutorial() const override { return HubTutorials::GiftUnboxTutorial; }
    TutorialExecutionType Type() const override { return TutorialExecutionType::Recurrent; }
    bool CanExecute() override;
    // The world keeps running under the hint, unlike HatchTutorial, which answers false.
    bool CanUpdateSystem(TutorialSystemInterrupts /*system*/) const override { return true; }
    void TutorialIsAlreadyCompleted() override {}

private:
    // Longer than the 8 seconds of the food and house upgrade tutorials.
    engine::Seconds WaitTime() const override { return 15; }
    engine::Component& RoutineHost() const override { return UIManagerHost(); }
    bool TryInit() override { return true; }
    void OnNotActivated() override {}
    bool CanComplete() override;
    void StartTutorial() override;
    void CompleteTutorial() override {
        ReleaseScreen(hint, camera, worldFade, uiManager);
        // Without a box CanComplete is false, so an opened box from this run cannot complete a
        // later one.
        giftBox = nullptr;
    }

    GiftBox* FindAffordableBox() const;

    OccupiableObjectsMediator& occupiableObjectsMediator;
    CameraMove& camera;
    WorldFade& worldFade;
    Hint& hint;
    engine::Ref<GiftBox> giftBox;
};

} // namespace lumbrook::hub
