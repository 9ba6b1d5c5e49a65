#pragma once

#include "game/foundation/loading/scene_loader.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/sound/soundtrack_data.hpp"
#include "game/foundation/ui/ui_element.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/characters/merging/match_scheme_data.hpp"
#include "game/hub/characters/talk/bubble_data.hpp"
#include "game/hub/toys/rewards/reward_container_type.hpp"
#include "game/hub/ui/inventory/sorted_item.hpp"
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"
#include "game/hub/world/root/area_balance.hpp"

namespace lumbrook::hub {

class CapsuleController;
class CelebrationArea;
class GridSystem;
class ITutorialFactory;
class PomblesManager;
class RoomDecorationsManager;
class SequenceManager;
class Timer;
class UIManager;
struct HatchTimesData;

/// The composition root of a hub area. It introduces the managers to each other, answers the events that concern more
/// than one of them, and steps them once a frame in a fixed order.
class HubManagerBase : public engine::Component {
public:
    struct Definition {
        HubAreaType areaType;
        CameraMove& gameCamera;
        WorldFade& worldFade;
        InputManager& inputManager;
        UIManager& uiManager;
        GridSystem& gridSystem;
        PomblesManager& pomblesManager;
        ToysManager& toysManager;
        HubObjectsManager& hubObjectsManager;
        SequenceManager& sequencesManager;
        HubAreaEffectManager& fxManager;
        RoomDecorationsManager& decorationsManager;
        Hint& hint;
    };

    explicit HubManagerBase(const Definition& definition);
    ~HubManagerBase() override;

    void OnCreate() override;
    void OnActivate() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDeactivate() override;

    /// Routes characters to the toys or to the hub objects; the tutorials and the toys reach it through the root.
    /// The root sets it up when it is created; whoever kept the one that a new one replaces finds it gone.
    engine::Ref<hub::OccupiableObjectsMediator> OccupiableObjectsMediator() const {
        return _occupiableObjectsMediator.get();
    }
    void OccupiableObjectsMediator(std::unique_ptr<hub::OccupiableObjectsMediator> mediator) {
        _occupiableObjectsMediator = std::move(mediator);
    }

protected:
    /// The hint's sorting order while it points at a toy: that of the objects that the world fade spares.
    static constexpr int FADE_SORTING_ORDER = 3;

    /// Builds the area's lessons from the scene's objects.
    virtual std::unique_ptr<ITutorialFactory> TutorialFactory() = 0;
    /// Where the camera looks when the area opens and while a party gathers.
    virtual float CameraStartingPosition() const { return 0; }

    // The variants that the balance test picks.
    const CharactersData& ActiveCharactersData() const;
    const EnergyAccumulationDataHolder& ActiveEnergyAccumulationData() const;
    const HatchTimesData& ActiveHatchTimeData() const;
    const Definition& Scene() const { return _scene; }
    HouseController& House() const { return _scene.hubObjectsManager.House(); }

private:
    struct SkippedCapsule {
        int spotId = 0;
        engine::Ref<Timer> timer;
    };

    // Starting, wiring and leaving.
    void InitManagers();
    void WireBattery();
    void WireInterface();
    void WireWorld();
    /// Subscribes a member function for as long as the root stays active.
    template <class Event, class Method>
    void Wire(Event& event, Method method);
    void TryFillToys();
    engine::Routine FillFeedingStationSoon();
    engine::Routine DeliverGiftsSoon();
    void DisableInput();
    void EnableInput();
    void DisableRoot();
    void LoadMap();

    // Characters and capsules.
    void HandleInteractionBetweenPombles(CharControllerBase& dragged, CharControllerBase& overlapped,
                                         const CharStageChangeCallback& onAdultSpawned);
    void OnMergeComplete(MergeResult result);
    void UpdateMergeProgressUI();
    void TryShowMergeProgressBar();
    void TryHatchCapsule(CapsuleController& capsule);
    void OfferTimeSkip(CapsuleController& capsule);
    void OnCapsuleTimeSkipped(int seconds);

    // Spending.
    void TryOpenGiftbox(GiftBoxBase& giftBox);
    void TryUnlockCapsuleSpot(int spotId);
    void TryOpenInventory();
    void TryOpenShop();
    void TryShowFeedingStationHint(SortedItem item);
    bool IsAnythingAffordable() const;
    void TryShowMaterialsBarPermanently();
    void UpdateHubObjectsPriceTag();
    void UpdateWorldObjectsState(bool isVendingMachineInteractable, bool isHouseInteractable);

    // Energy.
    void ProcessClawButtonClickActions(bool isActive);
    void TryShowToyUseHint();
    /// The toy to point at, with somebody on it if there is anybody.
    ToyBase* PrepareToyForHint();
    void UpdateBatteryStatus(float energy);
    void PopupClosedByUser(UIElement popup);

    // Sequences.
    bool TryPlayPartySequence();
    void StartPomblesCelebrationInArea(CelebrationArea& area, bool isUIHidden);
    void EndPomblesCelebrationInArea(CelebrationArea& area, bool isUIShown, bool isInputEnabled);
    void TryPlayClawGiftSequence(RewardContainerType type);
    void TryPlayShopBagSequence();
    void OnClawGiftsSequenceComplete();

    Definition _scene;
    // The area's data, from the content.
    const MatchSchemeData matchScheme;
    const CharactersData& defaultCharactersData;
    const std::vector<CharactersData> balanceTestCharactersData;
    const EnergyAccumulationDataHolder& defaultEnergyAccumulationData;
    const std::vector<EnergyAccumulationDataHolder>& balanceTestEnergyAccumulationData;
    const HatchTimesData& defaultHatchTimesData;
    const std::vector<HatchTimesData>& balanceTestHatchTimesData;
    const std::vector<FoodTypes>& availableFoods;
    const FoodItemsData& foodItemsData;
    const bubbles::HubData talkBubbleAreaData;
    const HubSoundsPackData& soundsPack;
    const CharacterSoundsPackData& characterSoundsPack;
    const HubSoundtrackData soundtrackData;
    // Made when the root is created.
    std::optional<SceneLoader> _sceneLoader;
    std::unique_ptr<hub::OccupiableObjectsMediator> _occupiableObjectsMediator;
    std::optional<MergeProgressDataManager> _mergeProgressData;
    std::unique_ptr<TutorialsManager> _tutorialsManager;
    /// The capsule for which the skip-time popup was last opened.
    SkippedCapsule _lastSkippedCapsuleData;
    /// Owns the subscriptions of one period of being active.
    engine::Lifetime _wiring;
    /// Owns the scene loader's subscriptions, which outlive a period of being active.
    engine::Lifetime _loaderWiring;
};

} // namespace lumbrook::hub
