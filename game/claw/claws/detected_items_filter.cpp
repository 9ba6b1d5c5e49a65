/*
 * Answers whether one more item fits, given what the claw already holds. Flat refusals come first:
 * a full claw, the big-item rule of the basic claw on `Hard`, and a second power-up. After them
 * the limit for the item's size is lowered by the held items that crowd it, at a rate looked up by
 * difficulty.
 */
#include "game/claw/claws/detected_items_filter.hpp"

#include "game/claw/claws/dynamic_difficulty_manager.hpp"
#include "game/claw/items/item_base.hpp"

#include <algorithm>

namespace lumbrook::claw {
namespace {

using CapacityFilterData = DetectedItemsFilter::CapacityFilterData;

/// Big items are crowded by the smaller ones, medium ones by big ones, and small ones by both others.
CapacityFilterData FilterOf(std::array<int, DetectedItemsFilter::ITEM_SIZE_ENUM_LENGTH> multipliers) {
    // Both arrays are indexed by the value of `ItemSize`, so their entries must keep the order
    // big, medium, small.
    return {.collectedItemsMultiplier = multipliers,
            .filteredItemsSizes = {
                {{ItemSize::Medium, ItemSize::Small}, {ItemSize::Big}, {ItemSize::Big, ItemSize::Medium}}}};
}

std::size_t IndexOf(auto value) {
    return static_cast<std::size_t>(value);
}

} // namespace

DetectedItemsFilter::DetectedItemsFilter(ClawType clawType, DifficultyTypes difficulty, int maxCollectedItems,
                                         int maxCollectedMediumItems, int maxCollectedBigItems)
    : _clawType(clawType),
      _difficulty(difficulty), _itemsCapacityFilter{FilterOf({0, 1, 2}), FilterOf({3, 2, 2}), FilterOf({4, 3, 2})},
      _maxCollectedItems(maxCollectedItems), _maxCollectedMediumItems(maxCollectedMediumItems),
      _maxCollectedBigItems(maxCollectedBigItems) {}

bool DetectedItemsFilter::IsItemEligibleForCollection(ItemType type, ItemSize size,
                                                      std::span<ItemBase* const> collectedItems) {
    _collectedItems = collectedItems;
    if (DifficultyTypes dynamic{}; DynamicDifficultyManager::TryGetDifficulty(dynamic)) {
        // Replaces the difficulty from the constructor, and stays in force until the next dynamic
        // value.
        _difficulty = dynamic;
    }
    const auto heldOfSize = [this](ItemSize wanted) {
        return std::ranges::count(_collectedItems, wanted, &ItemBase::Size);
    };

    const bool takesBigItemsAlone = _clawType == ClawType::BasicClaw && _difficulty == DifficultyTypes::Hard;
    // On `Hard` the basic claw takes nothing more once it holds a big item.
    if (std::ssize(_collectedItems) >= _maxCollectedItems ||
        (takesBigItemsAlone && ((IsItemUnique(size) && !_collectedItems.empty()) || heldOfSize(ItemSize::Big) > 0)) ||
        (IsItemPowerUp(type) && std::ranges::any_of(_collectedItems, IsItemPowerUp, &ItemBase::Type))) {
        return false;
    }
    const CapacityFilterData& filter = _itemsCapacityFilter.at(IndexOf(_difficulty));
    std::ptrdiff_t crowding = 0;
    for (const ItemSize crowdingSize : filter.filteredItemsSizes.at(IndexOf(size))) {
        crowding += heldOfSize(crowdingSize);
    }
    // With room for 10 small items, a multiplier of 2 and one big and one medium item held, the
    // limit is 10 - 2 * 2 = 6. The sum is signed, so a limit below zero simply refuses.
    return heldOfSize(size) < CapacityOf(size) - filter.collectedItemsMultiplier.at(IndexOf(size)) * crowding;
}

int DetectedItemsFilter::CapacityOf(ItemSize size) const {
    switch (size) {
    case ItemSize::Big: return _maxCollectedBigItems;
    case ItemSize::Medium: return _maxCollectedMediumItems;
    case ItemSize::Small: break;
    }
    return _maxCollectedItems;
}

} // namespace lumbrook::claw
