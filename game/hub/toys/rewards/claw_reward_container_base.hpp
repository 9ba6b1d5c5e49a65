#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/toys/rewards/reward_container_type.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

namespace lumbrook {
class HubAreaEffectManager;
}

namespace lumbrook::hub {

class ClawRewardCapsule;
class ClawRewardFood;
class IHouseController;
class IHubBarsManager;
struct FoodItemsData;

struct RewardContainerDefinition {
    WorldObjectDefinition object;
    /// Where its effects start.
    engine::Node& particlesPivot;
    engine::Node& boxVisual;
    ClawRewardCapsule& clawRewardCapsule;
    ClawRewardFood& clawRewardFood;
};

/// What the hub's claw sets down: it hands out the capsules, food, materials and coins that are saved for it. Each
/// leaves the saved container in the frame in which it is saved at its destination, so a delivery can stop anywhere.
class ClawRewardContainerBase : public InteractableWorldObject {
public:
    static constexpr engine::Seconds BOX_APPEAR_ANIM_DELAY = 0.2F;
    static constexpr engine::Seconds BOX_APPEAR_ANIM_TIME = 0.85F;
    static constexpr engine::Seconds BOX_HIDE_ANIM_TIME = 0.25F;
    static constexpr engine::Seconds PUNCH_ANIMATION_CAPSULES_TIME = 0.75F;
    static constexpr engine::Seconds PUNCH_ANIMATION_CURRENCY_TIME = 1;
    static constexpr engine::Seconds REWARD_BOX_PUNCH_TIME = 1.15F;
    static constexpr engine::Seconds TIME_BETWEEN_STEPS = 0.45F;
    static constexpr float TRAILS_PERCENTAGE_REQUIREMENT = 0.7F;

    ClawRewardContainerBase(const RewardContainerDefinition& definition, RewardContainerType type)
        : InteractableWorldObject(definition.object), _parts(definition), _type(type) {}

    /// All four must outlive it.
    void Init(IHubBarsManager& barsManager, HubAreaEffectManager& fxManager, IHouseController& house,
              const FoodItemsData& foodItemsData);
    virtual void Show(int sortingOrder);
    void PlaceOnGround();
    void ChangeSortingOrder(int sortingOrder) { SetSortingOrder(sortingOrder); }
    engine::Node& CapsuleAppearPivot() const;
    const GiftBoxSoundsPackData& SoundsPack() const { return *soundsPack; }
    /// Empties it, and ends by deactivating it, so it must run on something else. `onOpened` follows its first wait.
    engine::Routine GetItemsSpawnSubroutine(std::function<void()> onOpened);

protected:
    virtual int GetCoins() const = 0;
    virtual int GetMaterials() const = 0;
    virtual const std::vector<PombleType>& GetCapsules() const = 0;
    virtual const std::vector<FoodTypes>& GetFood() const = 0;
    virtual engine::Routine GetSpawnWaitSubroutine(std::function<void()> onOpened) = 0;
    virtual void RemoveSavedCapsule(PombleType capsule) = 0;
    virtual void RemoveSavedFood(FoodTypes food) = 0;
    virtual void ClearSavedCapsulesData() = 0;
    virtual void ClearSavedCoinsData() = 0;
    virtual void ClearSavedMaterialsData() = 0;
    virtual void ClearSavedFoodData() = 0;

    HubAreaEffectManager& FXManager() const;

    RewardContainerDefinition _parts;
    const GiftBoxSoundsPackData* soundsPack = &GiftBoxSoundsPackData::Get();
    IHubBarsManager* barsManager = nullptr;
    HubAreaEffectManager* fxManager = nullptr;
    IHouseController* house = nullptr;
    const FoodItemsData* foodItemsData = nullptr;

private:
    engine::Routine DeliverMaterials(int materials);
    engine::Routine DeliverCoins(int coins);
    engine::Routine WaitForFreeTrails() const;
    engine::Vec3 CurrencySpawnPosition() const;
    void OnItemStep();
    void OnCurrencyStep();
    void PlayPunchScaleAnimation(engine::Vec3 scale, engine::Seconds duration, int vibrato, float elasticity);
    void Hide();
    void DisableGiftbox();

    RewardContainerType _type;
    const engine::Seconds waitBetweenSteps = TIME_BETWEEN_STEPS;
    const engine::Vec3 punchScale{-0.1F, 0.1F, 0};
    const engine::Vec3 rewardBoxPunchScale{0.16F, -0.16F, 0};
    engine::Vec3 _effectsPosition{0};
};

} // namespace lumbrook::hub
