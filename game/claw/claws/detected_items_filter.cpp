#include "game/claw/claws/detected_items_filter.hpp"

#include "game/claw/claws/dynamic_difficulty_manager.hpp"
#include "game/claw/items/item_base.hpp"

#include <algorithm>
#include <array>

namespace lumbrook::claw {
namespace {

/// The places that each crowding item takes away, by difficulty and then by the size that is crowded.
constexpr std::array<std::array<int, 3>, 3> CROWDING_COST{{{0, 1, 2}, {3, 2, 2}, {4, 3, 2}}};

} // namespace

DetectedItemsFilter::DetectedItemsFilter(ClawType clawType, DifficultyTypes difficulty, ItemsCapacityData capacity)
    : _clawType(clawType), _difficulty(difficulty), _capacity(std::move(capacity)) {}

bool DetectedItemsFilter::IsItemEligibleForCollection(ItemType type, ItemSize size,
                                                      std::span<ItemBase* const> held) const {
    const DifficultyTypes difficulty = DynamicDifficultyManager::TryGetDifficulty().value_or(_difficulty);
    const auto heldOfSize = [held](ItemSize wanted) { return std::ranges::count(held, wanted, &ItemBase::Size); };

    const bool takesBigItemsAlone = _clawType == ClawType::BasicClaw && difficulty == DifficultyTypes::Hard;
    if (std::ssize(held) >= _capacity.at(ItemSize::Small) ||
        (takesBigItemsAlone && ((IsItemUnique(size) && !held.empty()) || heldOfSize(ItemSize::Big) > 0)) ||
        (IsItemPowerUp(type) && std::ranges::any_of(held, IsItemPowerUp, &ItemBase::Type))) {
        return false;
    }
    // Small items do not crowd a medium one; otherwise every other size crowds.
    const auto crowding = size == ItemSize::Medium ? heldOfSize(ItemSize::Big) : std::ssize(held) - heldOfSize(size);
    const int cost = CROWDING_COST.at(static_cast<std::size_t>(difficulty)).at(static_cast<std::size_t>(size));
    return heldOfSize(size) < _capacity.at(size) - cost * crowding;
}

} // namespace lumbrook::claw
