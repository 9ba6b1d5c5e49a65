#include "game/hub/ui/inventory/collection_inventory_context.hpp"

#include "engine/core/log.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/ui/bars/currency_bar.hpp"
#include "game/hub/world/food/food_items_data.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

using Items = std::vector<InventoryItemData>;

constexpr Seconds BARS_SHOW_TIME = 0.45F;

InventoryItemData* Find(Items& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &InventoryItemData::Name);
    return found == items.end() ? nullptr : &*found;
}

Items CountCapsules() {
    Items kinds;
    for (const InventoryCapsule& capsule : HubData().InventoryCapsules()) {
        if (InventoryItemData* kind = Find(kinds, NameOf(capsule->type))) {
            kind->SetAmount(kind->Amount() + 1);
        } else {
            const ItemGraphicData look(CharacterSkinsConfig::GetSkinName(capsule->type));
            kinds.emplace_back(ToString(capsule->type), 1, look, SortedItem::Capsules);
        }
    }
    return kinds;
}

/// Keeps the order of `shown`, and appends what is new.
void BringUpToDate(Items& shown, Items current) {
    std::erase_if(shown, [&](const InventoryItemData& item) { return !Find(current, item.Name()); });
    for (InventoryItemData& item : current) {
        if (InventoryItemData* known = Find(shown, item.Name())) {
            known->SetAmount(item.Amount());
        } else {
            shown.push_back(std::move(item));
        }
    }
}

} // namespace

void CollectionInventoryContext::Init(const FoodItemsData& foodItemsData, float visibleBarPositionY) {
    _foodItemsData = &foodItemsData;
    _coinsBar.GetRect().SetAnchoredY(visibleBarPositionY);
    _materialsBar.GetRect().SetAnchoredY(visibleBarPositionY);
}

void CollectionInventoryContext::ToggleBars(bool isEnabled) const {
    if (isEnabled) {
        _coinsBar.SetAmount(PlayerData().Coins());
        _materialsBar.SetAmount(PlayerData().Materials());
    }
    for (Node* bar : {&_coinsBar.GetNode(), &_materialsBar.GetNode()}) {
        tween::Kill(bar);
        bar->SetLocalScale(isEnabled ? 0 : 1);
        if (isEnabled) {
            tween::Scale(*bar, 1, BARS_SHOW_TIME).SetEase(Ease::OutBack);
        } else {
            tween::Scale(*bar, 0, BARS_SHOW_TIME / 2).SetEase(Ease::InBack);
        }
    }
}

void CollectionInventoryContext::UpdateInventoryItems() {
    BringUpToDate(_capsules, CountCapsules());
    BringUpToDate(_foods, CountFoods());
    FillCells();
}

Items CollectionInventoryContext::CountFoods() const {
    Items foods;
    for (const IFoodData& food : HubData().GetInventoryFoods()) {
        const auto& catalogue = _foodItemsData->FoodMap();
        if (const auto entry = catalogue.find(food.FoodType()); entry != catalogue.end()) {
            foods.emplace_back(ToString(food.FoodType()), food.TotalAmount(),
                               ItemGraphicData(Sprite(entry->second.Sprite())), SortedItem::Food);
        }
    }
    return foods;
}

void CollectionInventoryContext::SubscribeToEvents() {
    for (InventoryItem* cell : Elements()) {
        cell->Clicked.Subscribe(*_cellSubscriptions, [this](SortedItem group) { ItemClicked.Raise(group); });
    }
}

void CollectionInventoryContext::UnsubscribeFromEvents() const {
    for (InventoryItem* cell : Elements()) {
        cell->Clicked.Unsubscribe(*_cellSubscriptions);
    }
}

void CollectionInventoryContext::FillCells() const {
    Items items = _capsules;
    items.insert(items.end(), _foods.begin(), _foods.end());
    if (items.size() > Elements().size()) {
        Log::Error("Index out of items list bounds!");
    }
    for (std::size_t i = 0; i < Elements().size(); ++i) {
        Elements()[i]->GetNode().SetActive(i < items.size());
        if (i < items.size()) {
            Elements()[i]->SetData(items[i].GraphicData(), items[i].Amount(), items[i].ItemType());
        }
    }
}

} // namespace lumbrook::hub
