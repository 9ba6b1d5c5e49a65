#pragma once

#include "game/claw/items/collected_item_data.hpp"

#include <array>
#include <span>

namespace lumbrook::claw {

/// The prizes that rewards give, shaped as items won in the machine, so that the item popup can show them.
class RewardedItemsDataHandler {
public:
    static constexpr std::string_view REWARDED_TAG = "Rewarded";

    explicit RewardedItemsDataHandler(const engine::Sprite& energySprite)
        : _energy{CollectedItemData{.name = fmt::format("{}{}", REWARDED_TAG, ItemType::BonusEnergy),
                                    .type = ItemType::BonusEnergy,
                                    .size = ItemSize::Big,
                                    .graphicData = ItemGraphicData(energySprite)}} {}

    /// What an energy ad gives.
    std::span<const CollectedItemData> Energy() const { return _energy; }

private:
    std::array<CollectedItemData, 1> _energy;
};

} // namespace lumbrook::claw
