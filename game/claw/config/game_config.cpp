/*
 * Searches the configuration's lists by one field of their entries, and reports a missing entry
 * with an exception that names the claw.
 */
#include "game/claw/config/game_config.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace lumbrook::claw {

int ClawData::GetMaxItemsCapacity(ItemSize size) const {
    const auto found = std::ranges::find(maxItemsCapacity, size, &ItemsCapacityData::size);
    return found != maxItemsCapacity.end()
               ? found->amount
               : throw std::out_of_range(fmt::format("The {} claw has no capacity for {} items", type, size));
}

const ClawData& GameConfig::GetClawData(ClawType type) const {
    const auto found = std::ranges::find(clawsData, type, &ClawData::type);
    // The reference points into clawsData, so it is valid only while this configuration lives and
    // its list is unchanged.
    return found != clawsData.end() ? *found
                                    : throw std::out_of_range(fmt::format("The configuration lacks the {} claw", type));
}

} // namespace lumbrook::claw
