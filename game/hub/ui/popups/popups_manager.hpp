#pragma once

#include "engine/core/ref.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/ui/popups/popups_manager_base.hpp"
#include "game/hub/ui/inventory/sorted_item.hpp"

namespace lumbrook {
class CharactersData;
class IBarsManager;
class IMergeProgressData;
} // namespace lumbrook

namespace lumbrook::hub {

class CapsuleShopPopup;
class CollectionPopup;
class InventoryClickHandlers;
class InventoryPopup;
class SkipTimePopup;
struct FoodItemsData;

/// The hub's popups, with typed access to those that are more than an offer.
class PopupsManager final : public PopupsManagerBase {
public:
    using PopupsManagerBase::PopupsManagerBase;

    void LateInit(const CharactersData& charsData, const FoodItemsData& foodItemsData,
                  const UISoundsPackData& uiSoundsPack, const CharacterSoundsPackData& charSoundsPack,
                  const std::vector<FoodTypes>& availableFoods, const IMergeProgressData& progressData,
                  IBarsManager& barsManager);
    void UpdateManually();
    /// Brings the shop or the collection up to date.
    void UpdatePopupState(UIElement popup);
    std::optional<UIElement> FrontmostOpenPopup() const;

    // The shop's and the inventory's own events, to subscribe to. None, with an error logged, where the scene lacks
    // that popup.
    engine::Event<PombleType>* CapsuleBoughtInShop() const;
    engine::Event<FoodTypes>* FoodBoughtInShop() const;
    /// Too few coins.
    engine::Event<>* ItemPurchaseFailed() const;
    InventoryClickHandlers* InventoryItemPressed() const;
    /// False without a shop.
    bool HasCapsuleToBuyInShop() const;
    bool HasUnlockedCapsuleToBuyInShop() const;

    // None, with an error logged, where the scene lacks that popup.
    CapsuleShopPopup* GetShopPopup() const;
    InventoryPopup* GetInventoryPopup() const;
    SkipTimePopup* GetSkipTimePopup() const;

private:
    CollectionPopup* GetCollectionPopup() const;
    // Empty until first use.
    mutable engine::Ref<CapsuleShopPopup> cachedShopPopup;
    mutable engine::Ref<CollectionPopup> cachedCollectionPopup;
    mutable engine::Ref<InventoryPopup> cachedInventoryPopup;
    mutable engine::Ref<SkipTimePopup> cachedSkipTimePopup;
};

} // namespace lumbrook::hub
