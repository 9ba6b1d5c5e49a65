/*
 * Keeps a list of entries for each inventory group in step with the saved data and lays those
 * lists out over a fixed set of cells. An update counts the capsules by kind, merges capsules and
 * foods into their lists, then writes the lists to the cells in group order. Merging changes
 * amounts in place instead of rebuilding, which is what keeps the order steady between openings.
 * Init has to come before the first update, because the food catalogue is reached through a
 * pointer that is null until then. The context also animates the two currency bars and connects
 * the outside click handlers to the cells.
 */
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

constexpr Seconds BARS_SHOW_TIME = 0.45F;

// The result points into the vector, so it must be used before anything is added to or erased from
// that vector. Null means there is no such entry.
InventoryItemData* Find(std::vector<InventoryItemData>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &InventoryItemData::Name);
    return found == items.end() ? nullptr : &*found;
}

/// Drops the entries whose names are no longer there, when the list and the names are not as many.
template <class Names>
void RemoveGone(std::vector<InventoryItemData>& items, std::size_t count, const Names& isThere) {
    // By now every current name has an entry, so equal sizes mean nothing is stale. With entries
    // A, B, C and current names A, C, the sizes 3 and 2 differ and B is erased. The shortcut
    // relies on count being a number of distinct names.
    if (items.size() != count) {
        std::erase_if(items, [&](const InventoryItemData& item) { return !isThere(item.Name()); });
    }
}

} // namespace

void CollectionInventoryContext::Init(const FoodItemsData& foodItemsData, float visibleBarPositionY) {
    // Only the address is kept, so the catalogue has to outlive every later update.
    this->foodItemsData = &foodItemsData;
    coinsBar.GetRect().SetAnchoredY(visibleBarPositionY);
    materialsBar.GetRect().SetAnchoredY(visibleBarPositionY);
}

void CollectionInventoryContext::ToggleBars(bool isEnabled) const {
    // Amounts are refreshed only on the way in. On the way out the bars shrink with the figures
    // they already show.
    if (isEnabled) {
        coinsBar.SetAmount(PlayerData().Coins());
        materialsBar.SetAmount(PlayerData().Materials());
    }
    Node& coins = coinsBar.GetNode();
    Node& materials = materialsBar.GetNode();
    // A bar may still be growing when the popup closes. The old tween has to go first, or it would
    // go on writing the scale against the new one.
    tween::Kill(coins);
    tween::Kill(materials);
    const float from = isEnabled ? 0 : 1;
    const float to = isEnabled ? 1 : 0;
    coins.SetLocalScale(from);
    materials.SetLocalScale(from);
    // The materials bar follows the coins bar step by step.
    tween::Scale(coins, to, isEnabled ? BARS_SHOW_TIME : BARS_SHOW_TIME / 2)
        .SetEase(isEnabled ? Ease::OutBack : Ease::InBack)
        .OnUpdate([&coins, &materials] { materials.SetLocalScale(coins.LocalScale()); })
        .OnComplete([&materials, to] { materials.SetLocalScale(to); });
}

// The order matters: the capsule entries are built from the counts, and the cells from the
// finished entries.
void CollectionInventoryContext::UpdateInventoryItems() {
    CountCapsules();
    UpdateCapsuleItems();
    UpdateFoodItems();
    FillCells();
}

void CollectionInventoryContext::CountCapsules() {
    currentInventoryCapsules.clear();
    currentCapsulesAmounts.clear();
    for (const InventoryCapsule& capsule : HubData().InventoryCapsules()) {
        currentInventoryCapsules.push_back(capsule->Type());
        // A kind seen for the first time starts at zero and takes the next place in the map.
        // Capsules X, Y, X give X 2 and Y 1, in that order.
        ++currentCapsulesAmounts[ToString(capsule->Type())];
    }
}

void CollectionInventoryContext::UpdateCapsuleItems() {
    Items& capsules = sortedInventoryItems.at(SortedItem::Capsules);
    for (const auto& [name, count] : currentCapsulesAmounts) {
        if (InventoryItemData* item = Find(capsules, name)) {
            item->SetAmount(count);
        } else {
            // The picture is chosen once, when the entry is made. Later updates touch only the
            // amount.
            capsules.emplace_back(name, count, ItemGraphicData(CharacterSkinsConfig::GetSkinName(name)),
                                  SortedItem::Capsules);
        }
    }
    RemoveGone(capsules, currentCapsulesAmounts.size(),
               [this](const std::string& name) { return currentCapsulesAmounts.contains(name); });
}

void CollectionInventoryContext::UpdateFoodItems() {
    Items& foods = sortedInventoryItems.at(SortedItem::Food);
    const auto& inventory = HubData().GetInventoryFoods();
    std::vector<std::string> names;
    const auto& catalogue = foodItemsData->FoodMap();
    for (const IFoodData& food : inventory) {
        // A food that the area's catalogue lacks has no picture to show, and is left out.
        const auto entry = catalogue.find(food.FoodType());
        if (entry == catalogue.end()) {
            continue;
        }
        const std::string name = ToString(food.FoodType());
        // Only foods found in the catalogue are recorded, so an older entry for a food the
        // catalogue lacks counts as gone when the sizes are compared below.
        names.push_back(name);
        if (InventoryItemData* item = Find(foods, name)) {
            item->SetAmount(food.TotalAmount());
        } else {
            foods.emplace_back(name, food.TotalAmount(), ItemGraphicData(Sprite(entry->second.Sprite())),
                               SortedItem::Food);
        }
    }
    RemoveGone(foods, names.size(),
               [&names](const std::string& name) { return std::ranges::find(names, name) != names.end(); });
}

void CollectionInventoryContext::SubscribeToEvents() {
    // Makes a repeated call harmless: without it each press would reach every handler twice.
    UnsubscribeFromEvents();
    for (InventoryItem* cell : Elements()) {
        std::vector<SubscriptionId> made;
        ItemClicked.AddTo(cell->Clicked, made);
        _cellSubscriptions.emplace_back(*cell, std::move(made));
    }
}

void CollectionInventoryContext::UnsubscribeFromEvents() {
    for (const auto& [cell, made] : _cellSubscriptions) {
        for (const SubscriptionId id : made) {
            // A cell may be gone by now, and then there is no event left to unsubscribe from.
            if (cell) {
                cell->Clicked.Unsubscribe(id);
            }
        }
    }
    _cellSubscriptions.clear();
}

// Groups follow one another without gaps. Two capsule kinds and three foods take cells 0 to 4, and
// the rest are switched off.
void CollectionInventoryContext::FillCells() const {
    std::size_t cell = 0;
    for (const auto& [group, items] : sortedInventoryItems) {
        for (const InventoryItemData& item : items) {
            if (cell >= Elements().size()) {
                Log::Error("Index out of items list bounds!");
                // Every cell is in use at this point, so none is left to switch off. The entries
                // that did not fit are simply not shown.
                return;
            }
            Elements()[cell]->GetNode().SetActive(true);
            Elements()[cell]->SetData(item.GraphicData(), item.Amount(), item.ItemType());
            ++cell;
        }
    }
    for (; cell < Elements().size(); ++cell) {
        Elements()[cell]->GetNode().SetActive(false);
    }
}

} // namespace lumbrook::hub
