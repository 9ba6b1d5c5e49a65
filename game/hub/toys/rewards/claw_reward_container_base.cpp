/*
 * Takes a container from its first appearance to empty. Show pops the box up and loads the capsule
 * and food spawners from the saved lists, PlaceOnGround plays the landing, and
 * GetItemsSpawnSubroutine hands out capsules, food, materials and coins in that order before it
 * deactivates the node. Show dereferences the services that Init stores, so Init has to come
 * first. The appearance, the punches and the hiding all scale the same node, which is why each of
 * them kills the running tween before it starts.
 */
#include "game/hub/toys/rewards/claw_reward_container_base.hpp"

#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/toys/rewards/claw_reward_capsule.hpp"
#include "game/hub/toys/rewards/claw_reward_food.hpp"
#include "game/hub/ui/bars/i_hub_bars_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float BOX_APPEAR_SCALE = 0.5F;
constexpr Vec3 CURRENCY_SPAWN_OFFSET{0, 0.4F, 0};

} // namespace

void ClawRewardContainerBase::Init(IHubBarsManager& barsManager, HubAreaEffectManager& fxManager,
                                   IHouseController& house, const FoodItemsData& foodItemsData) {
    this->barsManager = &barsManager;
    this->fxManager = &fxManager;
    this->house = &house;
    this->foodItemsData = &foodItemsData;
    _parts.boxVisual.SetActive(false);
}

void ClawRewardContainerBase::Show(int sortingOrder) {
    tween::Kill(GetNode());
    GetNode().SetLocalScale(BOX_APPEAR_SCALE);
    // The box waits at half size for 0.2 s and reaches full size 1.05 s after the call; OutBack
    // carries it a little past 1 on the way.
    tween::Scale(GetNode(), 1, BOX_APPEAR_ANIM_TIME).SetDelay(BOX_APPEAR_ANIM_DELAY).SetEase(Ease::OutBack);
    _parts.boxVisual.SetActive(true);
    _parts.clawRewardCapsule.Init(GetCapsules(), *fxManager, *house, _type,
                                  [this](PombleType type) { RemoveSavedCapsule(type); });
    // The spawner queues its own copy of the list, so the callback can shorten the saved one while
    // the delivery is still working through the rewards.
    _parts.clawRewardFood.Init(GetFood(), *fxManager, *house, *foodItemsData, _type,
                               [this](FoodTypes type) { RemoveSavedFood(type); });
    ChangeSortingOrder(sortingOrder);
}

void ClawRewardContainerBase::PlaceOnGround() {
    PlaySound(GiftBoxSound::Drop, SoundsPack());
    // The landing punch adds width and takes off height, a squash; punchScale has the opposite
    // signs, so handing things out stretches the box upwards.
    PlayPunchScaleAnimation(rewardBoxPunchScale, REWARD_BOX_PUNCH_TIME, 5, 0.2F);
}

Routine ClawRewardContainerBase::GetItemsSpawnSubroutine(std::function<void()> onOpened) {
    _effectsPosition = _parts.particlesPivot.Position();
    co_await GetSpawnWaitSubroutine(onOpened);
    FXManager().PlayEffect(EffectType::Confetti, _effectsPosition);
    const int materials = GetMaterials();
    const int coins = GetCoins();

    const std::function<void()> onItemStep = [this] { OnItemStep(); };
    if (_parts.clawRewardCapsule.RemainingCount() > 0) {
        co_await _parts.clawRewardCapsule.GetItemsSpawnSubroutine(onItemStep);
    }
    if (_parts.clawRewardFood.RemainingCount() > 0) {
        co_await _parts.clawRewardFood.GetItemsSpawnSubroutine(onItemStep);
    }
    if (materials > 0) {
        co_await DeliverMaterials(materials);
    }
    if (coins > 0) {
        co_await DeliverCoins(coins);
    } else {
        // DeliverCoins hides the box itself once the coins have flown. Without coins that has to
        // happen here, along with the bar that DeliverMaterials may have left open.
        Hide();
        barsManager->HideBar(BarTypes::Materials);
    }
    // Each capsule and each food leaves its saved list as it lands, so a delivery cut short loses none of them:
    // emptying a list as soon as its phase ends would lose a capsule that is still in the air, since the house saves
    // it only on landing. Once all are down the lists are emptied, which leaves nothing that was handed out.
    while (!_parts.clawRewardCapsule.IsMovementEnded() || !_parts.clawRewardFood.IsMovementEnded()) {
        co_await NextFrame();
    }
    ClearSavedCapsulesData();
    ClearSavedFoodData();
    GetNode().SetActive(false);
}

Routine ClawRewardContainerBase::DeliverMaterials(int materials) {
    IHubBarsManager& bars = *barsManager;
    co_await WaitForFreeTrails();
    PlaySound(GiftBoxSound::SpawnMaterials, SoundsPack());
    co_await bars.GetMaterialsSpawnSubroutine(materials, waitBetweenSteps, CurrencySpawnPosition(),
                                              [this] { OnCurrencyStep(); });
    // No co_await may come between adding the amount and clearing it from the container. A
    // delivery stopped during the flight still has the whole amount saved, and one stopped later
    // cannot hand it out twice.
    PlayerData().SetMaterials(PlayerData().Materials() + materials);
    ClearSavedMaterialsData();
    bars.UpdateAndShowBar(BarTypes::Materials, PlayerData().Materials(), false);
}

Routine ClawRewardContainerBase::DeliverCoins(int coins) {
    IHubBarsManager& bars = *barsManager;
    co_await WaitForFreeTrails();
    PlaySound(GiftBoxSound::SpawnCoins, SoundsPack());
    co_await bars.GetCoinsSpawnSubroutine(coins, waitBetweenSteps, CurrencySpawnPosition(),
                                          [this] { OnCurrencyStep(); });
    co_await WaitSeconds(waitBetweenSteps);
    Hide();
    PlayerData().SetCoins(PlayerData().Coins() + coins);
    ClearSavedCoinsData();
    bars.UpdateAndShowBar(BarTypes::Coins, PlayerData().Coins(), false);
    // At 0.45 s this outlasts the 0.25 s shrink that Hide started, so the box is gone before the
    // bar closes.
    co_await WaitSeconds(waitBetweenSteps);
    bars.HideBar(BarTypes::Coins);
}

Routine ClawRewardContainerBase::WaitForFreeTrails() const {
    const HubAreaEffectManager& effects = FXManager();
    // Both counts are cast because an integer quotient would stay 0 until the last trail was free.
    // With 20 trails, 13 free ones (0.65) keep it waiting and 14 (0.7) let it go on.
    while (static_cast<float>(effects.AvailableTrailsCount()) / static_cast<float>(effects.MaxTrailsCount()) <
           TRAILS_PERCENTAGE_REQUIREMENT) {
        co_await NextFrame();
    }
}

/// The container keeps puffing for as long as a currency flies to its bar, a punch at a time.
void ClawRewardContainerBase::OnCurrencyStep() {
    // Notices that arrive during a punch are dropped, so its full second plays out. OnItemStep
    // does the reverse and restarts the punch on each call.
    if (!tween::IsTweening(GetNode())) {
        FXManager().PlayEffect(EffectType::StarsConfetti, _effectsPosition);
        PlayPunchScaleAnimation(punchScale, PUNCH_ANIMATION_CURRENCY_TIME, 7, 0.55F);
    }
}

Vec3 ClawRewardContainerBase::CurrencySpawnPosition() const {
    return _effectsPosition + CURRENCY_SPAWN_OFFSET;
}

void ClawRewardContainerBase::OnItemStep() {
    PlaySound(GiftBoxSound::SpawnCapsule, SoundsPack());
    FXManager().PlayEffect(EffectType::StarsConfetti, _effectsPosition);
    PlayPunchScaleAnimation(punchScale, PUNCH_ANIMATION_CAPSULES_TIME, 5, 0.55F);
}

void ClawRewardContainerBase::PlayPunchScaleAnimation(Vec3 scale, Seconds duration, int vibrato, float elasticity) {
    tween::Kill(GetNode());
    // A punch killed halfway leaves the node distorted, and the next one would swing around that
    // wrong size. Resetting to 1 first keeps the errors from adding up.
    GetNode().SetLocalScale(1);
    tween::PunchScale(GetNode(), scale, duration, vibrato, elasticity);
}

// Shrinks the node and then switches off the box visual. The node itself stays active, since
// capsules or food may still be in the air; GetItemsSpawnSubroutine deactivates it after they
// land.
void ClawRewardContainerBase::Hide() {
    tween::Kill(GetNode());
    GetNode().SetLocalScale(1);
    tween::Scale(GetNode(), 0, BOX_HIDE_ANIM_TIME).SetEase(Ease::InBack).OnComplete([this] { DisableGiftbox(); });
    FXManager().PlayEffect(EffectType::StarExplosion01, _effectsPosition);
    PlaySound(GiftBoxSound::BoxHide, SoundsPack());
}

void ClawRewardContainerBase::DisableGiftbox() {
    _parts.boxVisual.SetActive(false);
}

Node& ClawRewardContainerBase::CapsuleAppearPivot() const {
    return _parts.clawRewardCapsule.ItemAppearPivot();
}

HubAreaEffectManager& ClawRewardContainerBase::FXManager() const {
    return *fxManager;
}

} // namespace lumbrook::hub
