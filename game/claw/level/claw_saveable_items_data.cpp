/*
 * Tells whether a saved record from outside the bubbles has one of the given names; an empty list
 * gives false.
 */
#include "game/claw/level/claw_saveable_items_data.hpp"

#include <algorithm>

namespace lumbrook::claw {

bool ClawSaveableItemsData::HasAnyCapsules(std::span<const std::string> eggNames) const {
    return std::ranges::any_of(savedItems, [&](const SaveableItemData& record) {
        return !record.SpawnedInBubble() && std::ranges::count(eggNames, record.key) > 0;
    });
}

} // namespace lumbrook::claw
