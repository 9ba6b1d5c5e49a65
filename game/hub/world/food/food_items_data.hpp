#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook::hub {

struct FoodItemData {
    std::string sprite;
    /// In coins.
    int price = 0;

    ENGINE_RECORD(sprite, price)
};

/// The catalogue of all foods.
struct FoodItemsData {
    engine::OrderedMap<FoodTypes, FoodItemData> foodMap;

    ENGINE_RECORD(foodMap)
};

} // namespace lumbrook::hub
