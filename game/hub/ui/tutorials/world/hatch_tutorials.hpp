#pragma once

#include "game/hub/ui/tutorials/tutorial_base.hpp"

#include <limits>

namespace lumbrook::hub {

class CameraMove;
class CapsuleController;
class Hint;
class IHouseController;
class IPomblesManager;
class UIManager;
class WorldFade;

/// Points at a capsule that is ready, with the world frozen, until the player has tapped it open.
class HatchTutorial : public TutorialBase {
public:
    /// All of them must outlive it.
    HatchTutorial(CameraMove& cameraMove, WorldFade& worldFade, IHouseController& house, UIManager& uiManager,
                  Hint& hint)
        : cameraMove(cameraMove), worldFade(worldFade), house(house), uiManager(uiManager), hint(hint) {}

    HubTutorials Tutorial() const override { return HubTutorials::HatchTutorial; }
    bool CanExecute() override;
    bool TryExecute(bool canActivate) override;
    bool CanUpdateSystem(TutorialSystemInterrupts /*system*/) const override { return false; }
    void TutorialIsAlreadyCompleted() override {}

private:
    /// The one that has been ready the longest.
    CapsuleController* FindReadyCapsule() const;
    void PointAt(CapsuleController& capsule);

    CameraMove& cameraMove;
    WorldFade& worldFade;
    IHouseController& house;
    UIManager& uiManager;
    Hint& hint;
    /// Nothing hatched counts until a capsule has been pointed at.
    int initialBlobCount = std::numeric_limits<int>::max();
};

/// The same once a visit, for a player who comes back to a capsule that got ready meanwhile.
class HatchRecurrentTutorial final : public HatchTutorial {
public:
    HatchRecurrentTutorial(CameraMove& cameraMove, WorldFade& worldFade, IHouseController& house, UIManager& uiManager,
                           Hint& hint, IPomblesManager& pomblesManager);

    HubTutorials Tutorial() const override { return HubTutorials::RecurrentHatchTutorial; }
    TutorialExecutionType Type() const override { return TutorialExecutionType::Recurrent; }
    bool CanExecute() override;

private:
    bool canStart;
    IPomblesManager& pomblesManager;
};

} // namespace lumbrook::hub
