#include "game/hub/ui/shop/capsule_shop_popup.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/tweens.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"
#include "game/foundation/ui/bars/bars_manager_base.hpp"
#include "game/hub/ui/shop/shop_bag.hpp"
#include "game/hub/ui/shop/shop_goods_buttons.hpp"
#include "game/hub/world/food/food_items_data.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

CapsuleShopPopup::CapsuleShopPopup(Definition definition, Parts parts)
    : PopupBase(std::move(definition)), _shop(std::move(parts)),
      _bagShowPosY(_shop.bag.GetRect().AnchoredPosition().y) {
    _shop.bag.GetRect().SetAnchoredY(_shop.bagHidePosY);
    OpenCapsulePage();
    _shop.capsulesButton.Clicked.Subscribe(this, &CapsuleShopPopup::OpenCapsulePageWithSound);
    _shop.foodButton.Clicked.Subscribe(this, &CapsuleShopPopup::OpenFoodPage);
    _shop.bagButton.Clicked.Subscribe(this, &CapsuleShopPopup::ProcessBagButtonClick);
}

void CapsuleShopPopup::Init(const CharactersData& charactersData, const FoodItemsData& foodItemsData,
                            const std::vector<FoodTypes>& availableFoods, IBarsManager& barsManager,
                            const IMergeProgressData& progressData) {
    _barsManager = &barsManager;
    _mergeProgressData = &progressData;
    _shop.bag.Init();

    const std::vector<CharacterData>& characters = charactersData.Characters();
    for (std::size_t i = 0; i < std::min(characters.size(), _shop.buyCapsuleButtons.size()); ++i) {
        ShopCapsuleButton& button = *_shop.buyCapsuleButtons[i];
        button.Init(characters[i].type, characters[i].price);
        button.OnClick.Subscribe(this, [this, &button] { TryBuyCapsule(button); });
    }
    for (const FoodTypes food : availableFoods) {
        const FoodItemData& entry = foodItemsData.foodMap.at(food);
        ShopFoodButton& button = *_buyFoodButtons.emplace_back(&_shop.foodButtonTemplate());
        button.SetState(ShopFoodState::Disabled);
        button.Init(food, entry.sprite, entry.price);
        button.OnClick.Subscribe(this, [this, &button] { TryBuyFood(button); });
    }
    UpdateButtons();
}

void CapsuleShopPopup::UpdateButtons() const {
    UpdateCapsuleButtons();
    UpdateFoodButtons();
}

void CapsuleShopPopup::UpdateCapsuleButtons() const {
    const int coins = PlayerData().Coins();
    for (ShopCapsuleButton* button : _shop.buyCapsuleButtons) {
        if (!button->PombleType()) {
            button->SetState(ShopCapsuleState::Disabled);
        } else if (!_mergeProgressData->IsTypeUnlocked(*button->PombleType(), CharProgressState::Adult)) {
            button->SetState(ShopCapsuleState::Unavailable);
        } else {
            button->SetState(coins < button->Price() ? ShopCapsuleState::Inactive : ShopCapsuleState::Active);
        }
    }
}

void CapsuleShopPopup::UpdateFoodButtons() const {
    for (ShopFoodButton* button : _buyFoodButtons) {
        button->UpdateButtonState(PlayerData().Coins());
    }
}

void CapsuleShopPopup::UpdateManually() const {
    _shop.bag.UpdateManually();
}

bool CapsuleShopPopup::HasUnlockedCapsuleToBuy() const {
    return std::ranges::any_of(_shop.buyCapsuleButtons, &ShopCapsuleButton::IsAvailable);
}

bool CapsuleShopPopup::HasCapsuleToBuy() const {
    return std::ranges::any_of(_shop.buyCapsuleButtons, &ShopCapsuleButton::IsActive);
}

void CapsuleShopPopup::Open() {
    PopupBase::Open();
    tween::Kill(_shop.bag.GetNode());
    tween::MoveAnchoredY(_shop.bag.GetRect(), _bagShowPosY, OPEN_ANIMATION_TIME).SetEase(Ease::OutBack);
    _shop.bagButton.SetInteractable(true);
    _isSelling = true;
}

void CapsuleShopPopup::Close() {
    _isSelling = false;
    _shop.bagButton.SetInteractable(false);
    TrackingManager::TryTrackCapsuleShopPurchase(std::exchange(_totalCoinsSpent, 0));
    PopupBase::Close();
    tween::Kill(_shop.bag.GetNode());
    tween::MoveAnchoredY(_shop.bag.GetRect(), _shop.bagHidePosY, CLOSE_ANIMATION_TIME);
}

void CapsuleShopPopup::OnCloseAnimationCompleted() {
    _shop.bag.Clear();
    PopupBase::OnCloseAnimationCompleted();
}

void CapsuleShopPopup::OpenCapsulePage() const {
    ShowPage(false);
}

void CapsuleShopPopup::OpenCapsulePageWithSound() const {
    OpenCapsulePage();
    PlaySound(UISounds::Click);
}

void CapsuleShopPopup::OpenFoodPage() const {
    ShowPage(true);
    PlaySound(UISounds::Click);
}

void CapsuleShopPopup::ShowPage(bool isFoodPage) const {
    _shop.capsulesButton.SetInteractable(isFoodPage);
    _shop.foodButton.SetInteractable(!isFoodPage);
    _shop.capsuleHolder.SetActive(!isFoodPage);
    _shop.foodHolder.SetActive(isFoodPage);
}

void CapsuleShopPopup::TryBuyCapsule(const ShopCapsuleButton& button) {
    if (TryPayFor(button, &ShopBag::AddCapsule)) {
        UpdateCapsuleButtons();
        RewardsData().AddCapsuleToShopBagAndDontSave(*button.PombleType());
        RewardsData().SaveShopBagItems();
        CapsuleBought.Raise(*button.PombleType());
    }
}

void CapsuleShopPopup::TryBuyFood(const ShopFoodButton& button) {
    if (TryPayFor(button, &ShopBag::AddFood)) {
        UpdateFoodButtons();
        RewardsData().AddFoodToShopBagAndDontSave(button.FoodType());
        RewardsData().SaveShopBagItems();
        FoodBought.Raise(button.FoodType());
    }
}

bool CapsuleShopPopup::TryPayFor(const ShopGoodsButton& good, AddToBag addToBag) {
    if (!_isSelling) {
        return false;
    }
    const int coins = PlayerData().Coins();
    if (coins < good.Price()) {
        _barsManager->PlayCoinsShortageAnimation();
        PurchaseFailed.Raise();
        return false;
    }
    if (!(_shop.bag.*addToBag)(good.Look())) {
        return false;
    }
    PlayerData().SetCoins(coins - good.Price());
    _totalCoinsSpent += good.Price();
    return true;
}

void CapsuleShopPopup::ProcessBagButtonClick() {
    if (RewardsData().IsShopBagEmpty()) {
        PlaySound(UISounds::Click);
    } else {
        OnPopupClosedEvent(true);
    }
}

} // namespace lumbrook::hub
