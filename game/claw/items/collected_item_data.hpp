#pragma once

#include "game/claw/config/item_template.hpp"
#include "game/foundation/ui/item_graphic.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace lumbrook::claw {

/// An item that was won.
struct CollectedItemData {
    std::string name;
    ItemType type = ItemType::Coin;
    ItemSize size = ItemSize::Small;
    /// Where in the world it was won.
    engine::Vec2 position{0};
    ItemGraphicData graphicData{};

    const std::string& Name() const { return name; }
    ItemType Type() const { return type; }
    ItemSize Size() const { return size; }
    engine::Vec2 Position() const { return position; }
    const ItemGraphicData& GraphicData() const { return graphicData; }

    /// By type, in the order of the enumeration; a record sorts after none.
    int CompareTo(const CollectedItemData* other) const {
        return other ? static_cast<int>(type) - static_cast<int>(other->type) : 1;
    }
};

/// Items of the same type keep their order.
inline void SortByType(std::vector<CollectedItemData>& items) {
    std::ranges::stable_sort(items, [](const CollectedItemData& first, const CollectedItemData& second) {
        return first.CompareTo(&second) < 0;
    });
}

/// All the prizes of one name that were won during this visit.
struct InventoryItemData : CollectedItemData {
    int totalAmount = 1;
    /// Since the inventory button last showed it.
    bool hasAmountIncreased = true;

    InventoryItemData() = default;
    InventoryItemData(CollectedItemData item, int total) : CollectedItemData(std::move(item)), totalAmount(total) {}

    int TotalAmount() const { return totalAmount; }
    void IncreaseTotalAmount() {
        ++totalAmount;
        hasAmountIncreased = true;
    }
    /// Clears the flag.
    bool HasTotalAmountIncreased() { return std::exchange(hasAmountIncreased, false); }
};

} // namespace lumbrook::claw
