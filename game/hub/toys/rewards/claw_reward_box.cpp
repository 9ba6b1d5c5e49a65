/*
 * Shows the prize box, plays its opening and connects it to the saved rewards. Show dresses the
 * box and sets it idling; GetSpawnWaitSubroutine then opens the lid, tells the caller and reveals
 * the capsules and food together. The remaining methods pass straight through to the saved data,
 * so the box keeps no tally of its own.
 */
#include "game/hub/toys/rewards/claw_reward_box.hpp"

#include "engine/scene/node.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/toys/rewards/claw_reward_capsule.hpp"
#include "game/hub/toys/rewards/claw_reward_food.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// How far into its opening the lid comes off.
constexpr float LID_OFF_SHARE = 1 / 3.5F;

} // namespace

void ClawRewardBoxBase::Show(int sortingOrder) {
    ClawRewardContainerBase::Show(sortingOrder);
    SkeletonRenderer& renderer = _animator.SpineRenderer();
    // A skin that was found is looked up only once. If the rig lacks it, the pointer stays null
    // and each showing searches again.
    if (!_initialSkin) {
        _initialSkin = renderer.GetRig().FindSkin(_initialSkinName);
    }
    if (_initialSkin) {
        renderer.SetSkin(*_initialSkin);
    } else {
        // Logs the rig's want of it.
        renderer.SetSkin(_initialSkinName);
    }
    // Changing a skin doesn't by itself reset what the slots show. This applies the new skin's
    // attachments and clears what an earlier opening left, so it has to follow SetSkin.
    renderer.SetSlotsToSetupPose();
    _animator.PlayAnimation(ClawRewardBoxAnimation::Idle, 0, true);
}

void ClawRewardBoxBase::OnTouchStart() {
    BoxClicked.Raise();
    // The offset lifts the effect by 1 and shifts it in depth: a box at (2, 3, 0) gets it at (2,
    // 4, -0.05).
    FXManager().PlayEffect(EffectType::Touch, GetNode().Position() + FX_POSITION_OFFSET);
}

// The callback is taken by value because the routine suspends before calling it, and a reference
// could be dangling by then.
Routine ClawRewardBoxBase::GetSpawnWaitSubroutine(std::function<void()> onOpened) {
    const Seconds opening = _animator.PlayAnimation(ClawRewardBoxAnimation::Open).Duration();
    _animator.QueueAnimation(ClawRewardBoxAnimation::OpenedIdle, 0, true);
    PlaySound(GiftBoxSound::Rattle, SoundsPack());
    // An opening of 1.4 seconds gives a wait of 0.4. With the 0.35 for the reveal the routine ends
    // after 0.75 seconds, while the lid is still moving, and the queued OpenedIdle takes over
    // later.
    co_await WaitSeconds(opening * LID_OFF_SHARE);
    onOpened();
    PlaySound(GiftBoxSound::Open, SoundsPack());
    _parts.clawRewardCapsule.RevealBagItems(CapsuleAppearPivot(), EGG_APPEAR_DURATION);
    _parts.clawRewardFood.RevealBagItems(CapsuleAppearPivot(), EGG_APPEAR_DURATION);
    co_await WaitSeconds(EGG_APPEAR_DURATION);
}

int ClawRewardBox::GetCoins() const {
    return RewardsData().ClawRewardsBoxCoins();
}

int ClawRewardBox::GetMaterials() const {
    return RewardsData().ClawRewardsBoxMaterials();
}

const std::vector<PombleType>& ClawRewardBox::GetCapsules() const {
    return RewardsData().ClawRewardsCapsules();
}

const std::vector<FoodTypes>& ClawRewardBox::GetFood() const {
    return RewardsData().ClawRewardsFood();
}

// Capsules and food can be taken off the saved list one by one, while coins and materials are only
// cleared as a whole.
void ClawRewardBox::RemoveSavedCapsule(PombleType capsule) {
    RewardsData().RemoveFromClawRewardsBox(capsule);
}

void ClawRewardBox::RemoveSavedFood(FoodTypes food) {
    RewardsData().RemoveFromClawRewardsBox(food);
}

void ClawRewardBox::ClearSavedCapsulesData() {
    RewardsData().ClearClawRewardsBoxCapsules();
}

void ClawRewardBox::ClearSavedFoodData() {
    RewardsData().ClearClawRewardsBoxFood();
}

void ClawRewardBox::ClearSavedCoinsData() {
    RewardsData().ClearClawRewardsBoxCoins();
}

void ClawRewardBox::ClearSavedMaterialsData() {
    RewardsData().ClearClawRewardsBoxMaterials();
}

} // namespace lumbrook::hub
