#pragma once

#include "game/claw/config/game_config.hpp"

#include <array>
#include <span>

namespace lumbrook::claw {

class ItemBase;

/// Decides whether a claw has room for one more item. Held items of other sizes crowd it out, more so the harder the
/// game is.
class DetectedItemsFilter {
public:
    static constexpr std::size_t ITEM_SIZE_ENUM_LENGTH = 3;

    /// How held items crowd out one more, for one difficulty. Both are indexed by the size of the new item.
    struct CapacityFilterData {
        /// The places that each crowding item takes away.
        std::array<int, ITEM_SIZE_ENUM_LENGTH> collectedItemsMultiplier{};
        /// The held sizes that crowd it.
        std::array<std::vector<ItemSize>, ITEM_SIZE_ENUM_LENGTH> filteredItemsSizes{};
    };

    /// `difficulty` holds while the dynamic difficulty is off. `maxCollectedItems` is the capacity for small items,
    /// and also for all together.
    DetectedItemsFilter(ClawType clawType, DifficultyTypes difficulty, int maxCollectedItems,
                        int maxCollectedMediumItems, int maxCollectedBigItems);

    bool IsItemEligibleForCollection(ItemType type, ItemSize size, std::span<ItemBase* const> collectedItems);

private:
    int CapacityOf(ItemSize size) const;

    ClawType _clawType;
    DifficultyTypes _difficulty;
    std::span<ItemBase* const> _collectedItems;
    std::array<CapacityFilterData, 3> _itemsCapacityFilter;
    int _maxCollectedItems;
    int _maxCollectedMediumItems;
    int _maxCollectedBigItems;
};

} // namespace lumbrook::claw
