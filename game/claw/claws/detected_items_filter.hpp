#pragma once

#include "game/claw/config/game_config.hpp"

#include <span>

namespace lumbrook::claw {

class ItemBase;

/// Decides whether a claw has room for one more item. Held items of other sizes crowd it out, more so the harder the
/// game is.
class DetectedItemsFilter {
public:
    /// `difficulty` holds while the dynamic difficulty is off.
    DetectedItemsFilter(ClawType clawType, DifficultyTypes difficulty, ItemsCapacityData capacity);

    bool IsItemEligibleForCollection(ItemType type, ItemSize size, std::span<ItemBase* const> held) const;

private:
    ClawType _clawType;
    DifficultyTypes _difficulty;
    ItemsCapacityData _capacity;
};

} // namespace lumbrook::claw
