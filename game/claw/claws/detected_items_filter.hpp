#pragma once

#include "game/claw/config/game_config.hpp"

#include <optional>
#include <span>

namespace lumbrook::claw {

class ItemBase;

/// The more energy the player has left, the harder the game.
DifficultyTypes DynamicDifficultyFor(int wholeEnergy);

/// Decides whether a claw has room for one more item. Held items of other sizes crowd it out, more so the harder the
/// game is.
class DetectedItemsFilter {
public:
    /// With no difficulty given, it follows the current area's energy.
    DetectedItemsFilter(ClawType clawType, std::optional<DifficultyTypes> difficulty, ItemsCapacityData capacity);

    bool IsItemEligibleForCollection(ItemType type, ItemSize size, std::span<ItemBase* const> held) const;

private:
    ClawType _clawType;
    std::optional<DifficultyTypes> _difficulty;
    ItemsCapacityData _capacity;
};

} // namespace lumbrook::claw
