/*
 * Runs the shop: fills its shelf from the character and food data, takes coins, and passes each
 * purchase to the bag on screen and to the saved shop bag. Init has to come before a sale, as it
 * sets the data pointers and the graphics maps that buying reads. A touch leads to TryBuyCapsule
 * or TryBuyFood; both let TryPay settle the coins, then refresh the buttons of their own kind,
 * save the bag and raise their event. Sales go through only between Open and Close, which switch
 * the selling flag.
 */
#include "game/hub/ui/shop/capsule_shop_popup.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/tweens.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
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
    : PopupBase(std::move(definition)), buyCapsuleButtons(std::move(parts.buyCapsuleButtons)),
      foodButtonTemplate(std::move(parts.foodButtonTemplate)), foodHolder(parts.foodHolder),
      foodGridTransform(parts.foodGridTransform), capsuleHolder(parts.capsuleHolder), bagButton(parts.bagButton),
      capsulesButton(parts.capsulesButton), foodButton(parts.foodButton), bagHidePosY(parts.bagHidePosY),
      bag(parts.bag) {}

void CapsuleShopPopup::Init(const CharactersData& data, const FoodItemsData& foodItemsData,
                            const UISoundsPackData& soundsPack, const std::vector<FoodTypes>& availableFoods,
                            IBarsManager& barsManager, const IMergeProgressData& progressData) {
    charactersData = &data;
    this->foodItemsData = &foodItemsData;
    this->soundsPack = &soundsPack;
    this->availableFoods = availableFoods;
    this->barsManager = &barsManager;
    mergeProgressData = &progressData;
    // Read before the next line moves the bag away: this is the height Open slides it back to, so
    // the bag must still stand in its scene place here.
    bagShowPosY = bag.RectTransform().AnchoredPosition().y;
    bag.RectTransform().SetAnchoredY(bagHidePosY);
    bag.Init();
    OpenCapsulePage();
    InitCapsuleButtons();
    InitFoodButtons();
}

void CapsuleShopPopup::InitCapsuleButtons() {
    const std::vector<CharacterData>& characters = charactersData->Characters();
    const int coins = PlayerData().Coins();
    for (std::size_t i = 0; i < buyCapsuleButtons.size(); ++i) {
        ShopCapsuleButton& button = *buyCapsuleButtons[i];
        // Buttons and characters pair up by index. With 5 buttons and 3 characters, buttons 0 to 2
        // get a kind and 3 and 4 are hidden; characters past the last button get neither a button
        // nor a picture in the map.
        if (i < characters.size()) {
            const PombleType kind = characters[i].Type();
            button.Init(kind, characters[i].Price());
            UpdateButtonState(button, coins);
            pomblesGraphicData.insert_or_assign(
                kind, ItemGraphicData(CharacterSkinsConfig::GetSkinName(kind, HubAreaType::Home)));
        } else {
            button.SetState(ShopCapsuleState::Disabled);
        }
    }
}

void CapsuleShopPopup::InitFoodButtons() {
    const int coins = PlayerData().Coins();
    for (const FoodTypes food : availableFoods) {
        const FoodData& entry = foodItemsData->FoodMap().at(food);
        ShopFoodButton& button = *buyFoodButtons.emplace_back(&foodButtonTemplate(foodGridTransform));
        // Hidden while it is being filled. Init has to set the price before UpdateButtonState
        // compares it with the coins and shows the button again.
        button.SetState(ShopFoodState::Disabled);
        button.Init(food, entry.Sprite(), entry.Price());
        button.UpdateButtonState(coins);
        foodGraphicData.insert_or_assign(food, ItemGraphicData(Sprite(entry.Sprite())));
    }
}

void CapsuleShopPopup::UpdateButtons() const {
    const int coins = PlayerData().Coins();
    UpdateCapsuleButtons(coins);
    UpdateFoodButtons(coins);
}

void CapsuleShopPopup::UpdateCapsuleButtons(int coins) const {
    for (ShopCapsuleButton* button : SellingCapsuleButtons()) {
        UpdateButtonState(*button, coins);
    }
}

void CapsuleShopPopup::UpdateFoodButtons(int coins) const {
    for (ShopFoodButton* button : buyFoodButtons) {
        button->UpdateButtonState(coins);
    }
}

void CapsuleShopPopup::UpdateButtonState(ShopCapsuleButton& button, int coins) const {
    // The unlock is tested before the price, so a locked kind stays Unavailable however many coins
    // there are. The exact price is enough: at a price of 100, 100 coins give Active and 99 give
    // Inactive.
    if (mergeProgressData->IsTypeUnlocked(button.PombleType(), CharProgressState::Adult)) {
        button.SetState(coins < button.Price() ? ShopCapsuleState::Inactive : ShopCapsuleState::Active);
    } else {
        button.SetState(ShopCapsuleState::Unavailable);
    }
}

// A button beyond the characters stays hidden: refreshed, it would offer a kind that it was never given.
std::span<ShopCapsuleButton* const> CapsuleShopPopup::SellingCapsuleButtons() const {
    // Before Init there are no characters, so the span is empty and a refresh never reaches
    // UpdateButtonState, which needs mergeProgressData.
    const std::size_t count = charactersData ? charactersData->Characters().size() : 0;
    return std::span(buyCapsuleButtons).first(std::min(count, buyCapsuleButtons.size()));
}

void CapsuleShopPopup::UpdateManually() const {
    bag.UpdateManually();
}

bool CapsuleShopPopup::HasUnlockedCapsuleToBuy() const {
    // Hidden buttons are asked too, but their Disabled state counts as neither available nor
    // active. The answer is as fresh as the last update of the buttons.
    return std::ranges::any_of(buyCapsuleButtons, &ShopCapsuleButton::IsAvailable);
}

bool CapsuleShopPopup::HasCapsuleToBuy() const {
    return std::ranges::any_of(buyCapsuleButtons, &ShopCapsuleButton::IsActive);
}

void CapsuleShopPopup::OnActivate() {
    PopupBase::OnActivate();
    // Each subscription made here is undone in OnDeactivate, so a new button has to be added to
    // both.
    for (ShopCapsuleButton* button : buyCapsuleButtons) {
        button->OnClick.Subscribe(this, &CapsuleShopPopup::TryBuyCapsule);
    }
    for (ShopFoodButton* button : buyFoodButtons) {
        button->OnClick.Subscribe(this, &CapsuleShopPopup::TryBuyFood);
    }
    capsulesButton.Clicked.Subscribe(this, &CapsuleShopPopup::OpenCapsulePageWithSound);
    foodButton.Clicked.Subscribe(this, &CapsuleShopPopup::OpenFoodPage);
    bagButton.Clicked.Subscribe(this, &CapsuleShopPopup::ProcessBagButtonClick);
}

void CapsuleShopPopup::OnDeactivate() {
    PopupBase::OnDeactivate();
    for (ShopCapsuleButton* button : buyCapsuleButtons) {
        button->OnClick.Unsubscribe(this);
    }
    for (ShopFoodButton* button : buyFoodButtons) {
        button->OnClick.Unsubscribe(this);
    }
    capsulesButton.Clicked.Unsubscribe(this);
    foodButton.Clicked.Unsubscribe(this);
    bagButton.Clicked.Unsubscribe(this);
}

void CapsuleShopPopup::Open() {
    PopupBase::Open();
    // The slide of an earlier Close may still be running and would pull the bag against this one.
    tween::Kill(bag.GetNode());
    tween::MoveAnchoredY(bag.RectTransform(), bagShowPosY, OPEN_ANIMATION_TIME).SetEase(Ease::OutBack);
    bagButton.SetInteractable(true);
    totalCoinsSpent = 0;
    _isSelling = true;
}

void CapsuleShopPopup::Close() {
    // Selling stops first, so that a touch during the closing slide cannot change the bag after it
    // is saved. The total reported below covers this visit only, because Open sets it back to
    // zero.
    _isSelling = false;
    bagButton.SetInteractable(false);
    RewardsData().SaveShopBagItems();
    TrackingManager::TryTrackCapsuleShopPurchase(totalCoinsSpent);
    PopupBase::Close();
    tween::Kill(bag.GetNode());
    tween::MoveAnchoredY(bag.RectTransform(), bagHidePosY, CLOSE_ANIMATION_TIME);
}

void CapsuleShopPopup::OnCloseAnimationCompleted() {
    // The goods stay visible while the bag slides away and are cleared only now. This empties the
    // pictures; the saved shop bag keeps its contents.
    bag.Clear();
    PopupBase::OnCloseAnimationCompleted();
}

void CapsuleShopPopup::OpenCapsulePage() const {
    // The open page's own tab is switched off and the other one on, so exactly one can be pressed.
    // No sound is played here because Init opens this page as well.
    capsulesButton.SetInteractable(false);
    foodButton.SetInteractable(true);
    foodHolder.SetActive(false);
    capsuleHolder.SetActive(true);
}

void CapsuleShopPopup::OpenCapsulePageWithSound() const {
    OpenCapsulePage();
    PlaySound(UISounds::Click, *soundsPack);
}

void CapsuleShopPopup::OpenFoodPage() const {
    capsulesButton.SetInteractable(true);
    foodButton.SetInteractable(false);
    capsuleHolder.SetActive(false);
    foodHolder.SetActive(true);
    PlaySound(UISounds::Click, *soundsPack);
}

// The bag is saved at each purchase as well as at closing: the coins are saved at once, and goods paid for must
// not be lost with an app that stops while the shop is open.
void CapsuleShopPopup::TryBuyCapsule(PombleType pombleType, int price) {
    if (TryPay(price, [&] { return bag.AddCapsule(pomblesGraphicData.at(pombleType)); })) {
        UpdateCapsuleButtons(PlayerData().Coins());
        RewardsData().AddCapsuleToShopBagAndDontSave(pombleType);
        RewardsData().SaveShopBagItems();
        CapsuleBought.Raise(pombleType);
    }
}

void CapsuleShopPopup::TryBuyFood(FoodTypes food, int price) {
    if (TryPay(price, [&] { return bag.AddFood(foodGraphicData.at(food)); })) {
        UpdateFoodButtons(PlayerData().Coins());
        RewardsData().AddFoodToShopBagAndDontSave(food);
        RewardsData().SaveShopBagItems();
        FoodBought.Raise(food);
    }
}

bool CapsuleShopPopup::TryPay(int price, const std::function<bool()>& addToBag) {
    if (!_isSelling) {
        return false;
    }
    // The checks run from the cheapest refusal to the one with an effect: addToBag already starts
    // the good's flight, so once it returns true the payment has to follow. With 500 coins and a
    // price of 120, 380 are left and the visit's total grows by 120. If the last good is still
    // flying, nothing is charged and PurchaseFailed is not raised.
    const int coins = PlayerData().Coins();
    if (coins < price) {
        barsManager->PlayCoinsShortageAnimation();
        PurchaseFailed.Raise();
        return false;
    }
    if (!addToBag()) {
        return false;
    }
    PlayerData().SetCoins(coins - price);
    totalCoinsSpent += price;
    return true;
}

void CapsuleShopPopup::ProcessBagButtonClick() {
    // The saved bag decides, not the pictures on screen. While it is empty, the touch only makes a
    // click.
    if (RewardsData().IsShopBagEmpty()) {
        PlaySound(UISounds::Click, *soundsPack);
    } else {
        OnPopupClosedEvent(true);
    }
}

} // namespace lumbrook::hub
