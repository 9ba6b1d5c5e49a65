#include "game/hub/ui/popups/popups_manager.hpp"

#include "game/foundation/ui/bars/bars_manager_base.hpp"
#include "game/hub/ui/collection/collection_popup.hpp"
#include "game/hub/ui/inventory/inventory_popup.hpp"
#include "game/hub/ui/popups/skip_time_popup.hpp"
#include "game/hub/ui/shop/capsule_shop_popup.hpp"

namespace lumbrook::hub {

void PopupsManager::LateInit(const CharactersData& charsData, const FoodItemsData& foodItemsData,
                             const std::vector<FoodTypes>& availableFoods, const IMergeProgressData& progressData,
                             IBarsManager& barsManager) {
    GetShopPopup().Init(charsData, foodItemsData, availableFoods, barsManager, progressData);
    GetCollectionPopup().Init(charsData, progressData);
    GetInventoryPopup().Init(foodItemsData, barsManager.VisibleBarPositionY());
}

void PopupsManager::UpdateManually() {
    if (IsPopupOpened(UIElement::ShopPopup)) {
        GetShopPopup().UpdateManually();
    }
}

void PopupsManager::UpdatePopupState(UIElement popup) {
    if (popup == UIElement::CollectionPopup) {
        GetCollectionPopup().UpdateCollectionMilestones();
    } else if (popup == UIElement::ShopPopup) {
        GetShopPopup().UpdateButtons();
    }
}

std::optional<UIElement> PopupsManager::FrontmostOpenPopup() const {
    std::optional<UIElement> frontmost;
    for (const PopupBase* popup : GetNode().GetAllInChildren<PopupBase>()) {
        if (popup->IsOpen()) {
            frontmost = popup->Type();
        }
    }
    return frontmost;
}

CapsuleShopPopup& PopupsManager::GetShopPopup() const {
    return *GetCachedPopup<CapsuleShopPopup>(UIElement::ShopPopup);
}

InventoryPopup& PopupsManager::GetInventoryPopup() const {
    return *GetCachedPopup<InventoryPopup>(UIElement::InventoryPopup);
}

SkipTimePopup& PopupsManager::GetSkipTimePopup() const {
    return *GetCachedPopup<SkipTimePopup>(UIElement::SkipTimePopup);
}

CollectionPopup& PopupsManager::GetCollectionPopup() const {
    return *GetCachedPopup<CollectionPopup>(UIElement::CollectionPopup);
}

} // namespace lumbrook::hub
