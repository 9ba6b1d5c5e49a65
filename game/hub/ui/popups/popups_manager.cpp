/*
 * Gives the rest of the hub one place to reach its popups. Shared data is passed on to them in
 * LateInit, after they have been built, and later calls are forwarded to the popup concerned. Each
 * lookup may come back null, and every method here copes with that: actions are skipped, questions
 * are answered with false and events are returned as null pointers.
 */
#include "game/hub/ui/popups/popups_manager.hpp"

#include "game/foundation/ui/bars/bars_manager_base.hpp"
#include "game/hub/ui/collection/collection_popup.hpp"
#include "game/hub/ui/inventory/inventory_popup.hpp"
#include "game/hub/ui/popups/skip_time_popup.hpp"
#include "game/hub/ui/shop/capsule_shop_popup.hpp"

namespace lumbrook::hub {

using namespace engine;

void PopupsManager::LateInit(const CharactersData& charsData, const FoodItemsData& foodItemsData,
                             const UISoundsPackData& uiSoundsPack, const CharacterSoundsPackData& charSoundsPack,
                             const std::vector<FoodTypes>& availableFoods, const IMergeProgressData& progressData,
                             IBarsManager& barsManager) {
    if (CapsuleShopPopup* shop = GetShopPopup()) {
        shop->Init(charsData, foodItemsData, uiSoundsPack, availableFoods, barsManager, progressData);
    }
    if (const CollectionPopup* collection = GetCollectionPopup()) {
        collection->Init(charsData, progressData, charSoundsPack, uiSoundsPack);
    }
    if (InventoryPopup* inventory = GetInventoryPopup()) {
        // The popup has currency bars of its own. Taking the height from the shared bars manager
        // lines them up with the bars it describes.
        inventory->Init(foodItemsData, barsManager.VisibleBarPositionY());
    }
}

void PopupsManager::UpdateManually() {
    // The bag goes on moving while the popup closes too.
    if (const CapsuleShopPopup* shop = GetShopPopup(); shop && shop->GetNode().IsActiveInScene()) {
        shop->UpdateManually();
    }
}

// Only the collection and the shop have something to refresh here. Any other element is ignored.
void PopupsManager::UpdatePopupState(UIElement popup) {
    if (popup == UIElement::CollectionPopup) {
        if (CollectionPopup* collection = GetCollectionPopup()) {
            collection->UpdateCollectionMilestones();
        }
    } else if (popup == UIElement::ShopPopup) {
        if (CapsuleShopPopup* shop = GetShopPopup()) {
            shop->UpdateButtons();
        }
    }
}

// Each open popup found replaces the one before it, so the last in child order wins, and later
// children are drawn in front. With the shop and the coins offer both open the answer is the coins
// offer. The result is empty when none is open.
std::optional<UIElement> PopupsManager::FrontmostOpenPopup() const {
    std::optional<UIElement> frontmost;
    for (const PopupBase* popup : GetNode().GetAllInChildren<PopupBase>()) {
        if (popup->IsOpen()) {
            frontmost = popup->Type();
        }
    }
    return frontmost;
}

// The event belongs to the shop popup, so the pointer is good only while that popup exists.
// Callers have to check for null before subscribing, here and in the three methods that follow.
Event<PombleType>* PopupsManager::CapsuleBoughtInShop() const {
    CapsuleShopPopup* shop = GetShopPopup();
    return shop ? &shop->CapsuleBought : nullptr;
}

Event<FoodTypes>* PopupsManager::FoodBoughtInShop() const {
    CapsuleShopPopup* shop = GetShopPopup();
    return shop ? &shop->FoodBought : nullptr;
}

Event<>* PopupsManager::ItemPurchaseFailed() const {
    CapsuleShopPopup* shop = GetShopPopup();
    return shop ? &shop->PurchaseFailed : nullptr;
}

// These are the stored handlers, not a cell's event, so subscribing here works even while the
// inventory is closed.
InventoryClickHandlers* PopupsManager::InventoryItemPressed() const {
    InventoryPopup* inventory = GetInventoryPopup();
    return inventory ? &inventory->ItemClicked() : nullptr;
}

// Without a shop there is nothing to buy, so a missing popup and an empty offer give the same
// answer.
bool PopupsManager::HasCapsuleToBuyInShop() const {
    const CapsuleShopPopup* shop = GetShopPopup();
    return shop && shop->HasCapsuleToBuy();
}

bool PopupsManager::HasUnlockedCapsuleToBuyInShop() const {
    const CapsuleShopPopup* shop = GetShopPopup();
    return shop && shop->HasUnlockedCapsuleToBuy();
}

// The element and the cache field passed along must belong to the same popup, in this getter and
// in those below.
CapsuleShopPopup* PopupsManager::GetShopPopup() const {
    return GetCachedPopup(UIElement::ShopPopup, cachedShopPopup);
}

InventoryPopup* PopupsManager::GetInventoryPopup() const {
    return GetCachedPopup(UIElement::InventoryPopup, cachedInventoryPopup);
}

SkipTimePopup* PopupsManager::GetSkipTimePopup() const {
    return GetCachedPopup(UIElement::SkipTimePopup, cachedSkipTimePopup);
}

CollectionPopup* PopupsManager::GetCollectionPopup() const {
    return GetCachedPopup(UIElement::CollectionPopup, cachedCollectionPopup);
}

} // namespace lumbrook::hub
