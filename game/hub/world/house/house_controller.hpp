#pragma once

#include "engine/tween/tween.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/world/house/house_data.hpp"
#include "game/hub/world/house/house_stages.hpp"
#include "game/hub/world/house/i_house_controller.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

namespace lumbrook {
class CharactersData;
class HubAreaEffectManager;
} // namespace lumbrook

namespace lumbrook::hub {

class ClawController;
class IHubBarsManager;
class SkipTimePopup;
class TutorialsManager;

/// What became of a request to buy a capsule spot.
struct CapsuleSpotUnlock {
    bool isUnlocked = false;
    /// The spot's state afterwards: still `Locked` when the materials fell short.
    CapsuleSpotState state = CapsuleSpotState::Locked;
};

/// An area's house and the row of capsule spots before it. Spot i is record i of the saved spots; capsules that find
/// no free spot wait in the saved inventory, and move out as spots become free.
class HouseController : public InteractableWorldObject, public IHouseController {
public:
    struct Definition {
        WorldObjectDefinition object;
        HouseStages::Definition stages;
        ClawController& clawManager;
        std::size_t buildingBaseIndex = 0;
        std::size_t buildingBaseUpgradedIndex = 1;
        float buildingBaseScale = 0.55F;
        int startingCapsuleSpots = 2;
        int clawSortingOrder = 1;
        /// Left to right, with one capsule and one row of data for each.
        std::vector<CapsuleSpot*> capsuleSpots;
        std::vector<CapsuleController*> capsules;
        SpotsData spotsData;
        /// The looks of the inventory on the house; the first that is shown pulses.
        std::vector<engine::Node*> inventoryVisual;
        /// Where what goes to the inventory flies.
        engine::Node& inventoryTarget;
    };

    explicit HouseController(const Definition& definition);

    /// Carries the building's parts in and out.
    ClawController& clawManager;
    /// The entry whose first part is the main building at stage 1.
    std::size_t buildingBaseIndex = 0;
    /// The same from stage 2 on.
    std::size_t buildingBaseUpgradedIndex = 1;
    /// The main building's scale at rest.
    float buildingBaseScale = 0.55F;
    /// A new house has this many stages; only the stages beyond are built with the claw.
    int startingCapsuleSpots = 2;
    /// The claw is drawn at this order while it carries the building's parts.
    int clawSortingOrder = 1;
    const CapsuleSoundsPackData& capsuleSoundsPack = CapsuleSoundsPackData::Get();
    const HubSoundsPackData* soundPack = &HubSoundsPackData::Get();
    const CharactersData* charactersData = nullptr;
    IHubBarsManager* barsManager = nullptr;
    /// Offers to skip hatch time for an ad; none where the area has no such popup.
    const SkipTimePopup* skipTimePopup = nullptr;
    HubAreaEffectManager* fxManager = nullptr;
    /// None where the area runs no tutorials.
    TutorialsManager* tutorialsManager = nullptr;
    const HatchTimesData* hatchTimesData = nullptr;

    virtual void Init(const CharactersData& charactersData, HubAreaEffectManager& fxManager,
                      IHubBarsManager& barsManager, const HubSoundsPackData& soundPack,
                      TutorialsManager* tutorialsManager, const HatchTimesData& hatchTimesData,
                      const SkipTimePopup* skipTimePopup);
    /// Restores the spots and their capsules, whose timers wait for `StartCapsuleTimers`.
    virtual void InitializeCapsuleSpots();
    virtual void UpdateManually();

    /// Unlocked only if the spot was locked and has been bought.
    CapsuleSpotUnlock TryUnlockCapsuleSpot(int spotId);
    void UpdateCapsuleSlotsPriceTags();
    /// Puts `capsule` on spot `spotId`. False, changing nothing, for a spot outside the row or one that refuses it.
    bool TrySetCapsule(PombleType kind, CapsuleController& capsule, int stage, int spotId, engine::DateTime timerStart,
                       engine::DateTime timerEnd, int skippedSeconds, bool ignoreState, bool startTimer);
    /// No spot is empty.
    bool IsFull() const;
    /// The first empty spot; -1 when there is none.
    int GetFreeCapsuleSpotId() const;
    void ClearCapsuleSpot(int index);
    /// Every spot that holds this capsule.
    void ClearCapsuleSpot(const CapsuleController& capsule);
    void UpdateHouseStage(bool useClaw);
    /// Without the claw every stage is shown as far as the house has come; with it, the claw carries the parts of the
    /// stage just reached in and out.
    virtual void UpdateHouseGraphics(bool useClaw);
    /// What swells under a finger; none for a stage without parts.
    virtual engine::Node* GetActiveBuildingBase() const;
    /// 0 until the spots are initialised, then 1 or more.
    int HouseStage() const { return houseStage; }
    const std::vector<CapsuleSpot*>& CapsuleSpots() const { return _capsuleSpots; }

    engine::Vec3 InventoryPos() const override { return _inventoryTarget.Position(); }
    engine::Component& SceneComponent() override { return *this; }
    void TryPlayHouseAddAnimations() override;
    std::optional<ReservedSpot> TryReserveCapsuleSpot() override;
    bool TryAddLockedCapsule(PombleType type, int spotId, RewardContainerType container) override;
    void SaveCapsuleInInventory(PombleType type, RewardContainerType container) override;
    bool TrySpawnCapsulesFromInventory() override;
    void StartCapsuleTimers() override;
    bool TryOpenCapsule(CapsuleController& capsule) override;
    std::vector<CapsuleController*> TryGetSpawnedCapsules() const override;
    std::vector<CapsuleSpot*> GetInitialCapsuleSpots() const override;
    CapsuleSpot* TryGetAnyLockedPurchasableSpot() const override;
    bool IsAnyCapsuleSpotOccupied() const override;
    int GetLockedSpotsTotalCost() const override;
    void ToggleInteractableCollider(bool isEnabled) override {
        InteractableWorldObject::ToggleInteractableCollider(isEnabled);
    }

    float ScaleOnTouch() const override { return buildingBaseScale * 1.1F; }
    void PlayScaleUpAnimation() override;
    void PlayScaleDownAnimation() override;

protected:
    const HouseStages& Stages() const { return _stages; }

private:
    void RestoreSpot(int spotId);
    void OnCapsuleSlotStateChange(CapsuleSpot& spot, CapsuleSpotState state);
    /// In seconds. Each capsule bought in the shop makes the next one of its kind wait longer.
    int GetCapsuleTimer(PombleType type, RewardContainerType container) const;
    void PlaceNewCapsule(CapsuleSpot& spot, PombleType type, int hatchSeconds, bool startTimer);
    /// When its opening has played out.
    void OnCapsuleOpened(const CapsuleController& capsule);

    HouseStages _stages;
    int houseStage = 0;
    std::vector<CapsuleSpot*> _capsuleSpots;
    std::vector<CapsuleController*> _capsules;
    SpotsData _spotsData;
    std::vector<engine::Node*> _inventoryVisual;
    engine::Node& _inventoryTarget;
    engine::Tween _addTween;
    /// Shared by every house: the state handlers that fire inside a spawn must not start another.
    static inline bool isSpawningCapsules = false;
};

} // namespace lumbrook::hub
