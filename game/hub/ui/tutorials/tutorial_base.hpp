#pragma once

#include "game/foundation/saved_data/chars_saved_data_manager_base.hpp"
#include "game/foundation/tutorials/tutorial_base.hpp"
#include "game/foundation/tutorials/tutorial_types.hpp"

#include <vector>

namespace lumbrook::hub {

class CameraMove;
class Hint;
class IPomblesManager;
class IRenderer;
class UIManager;
class WorldFade;

/// The systems of the world that an active tutorial may freeze.
enum class TutorialSystemInterrupts { Characters, Toys };

/// A lesson of a hub area, with the steps that most of them take to single something out.
class TutorialBase : public lumbrook::TutorialBase<HubTutorials> {
public:
    /// Asked every frame while this is the active tutorial.
    virtual bool CanUpdateSystem(TutorialSystemInterrupts system) const = 0;
    /// Called in place of everything else when it was completed on an earlier visit.
    virtual void TutorialIsAlreadyCompleted() = 0;
    /// After a merge, while it is active.
    virtual void OnCharacterRemove() {}

protected:
    static constexpr float CLOSE_UP_ZOOM = 1.5F;

    /// Nothing in the house, and nothing in the prize box on its way there.
    static bool AreAllCapsulesHatched();
    /// The same, and no capsule in the inventory either.
    static bool IsNothingLeftToHatch();
    static int BlobTotal();
    static int AdultTotal();
    /// How many kinds have at least one.
    static int KindsIn(const CharsSavedDataManagerBase::Counts& counts);

    static void ZoomAndLock(CameraMove& camera, float zoom, float offsetY = 0);
    /// Darkens the world but for these and the hand.
    static void DimAllBut(WorldFade& worldFade, Hint& hint, std::vector<IRenderer*> spared);
    /// Puts the hand away and gives the camera, the light and the interface back.
    static void ReleaseScreen(Hint& hint, CameraMove& camera, WorldFade& worldFade, UIManager& uiManager);
    static void ResumeCharacters(IPomblesManager& pomblesManager);
};

} // namespace lumbrook::hub
