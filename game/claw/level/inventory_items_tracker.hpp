#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/claw/items/collected_item_data.hpp"

#include <optional>
#include <string>

namespace lumbrook::claw {

/// Carries the prizes of a visit over a refill, which reloads the claw scene. The entries are keyed by their names, in
/// the order in which each was first won.
class InventoryItemsTracker {
public:
    static inline std::optional<engine::OrderedMap<std::string, InventoryItemData>> Items;

    static void Clear() { Items.reset(); }
};

} // namespace lumbrook::claw
