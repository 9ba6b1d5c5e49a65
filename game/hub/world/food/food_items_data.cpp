/*
 * Indexes the catalogue rows by food on the first lookup and reuses that map afterwards.
 */
#include "game/hub/world/food/food_items_data.hpp"

#include <stdexcept>

namespace lumbrook::hub {

const std::map<FoodTypes, FoodData>& FoodItemsData::FoodMap() const {
    if (!_cachedData) {
        std::map<FoodTypes, FoodData> map;
        for (const FoodData& row : foodData) {
            if (!map.try_emplace(row.Type(), row).second) {
                throw std::invalid_argument(fmt::format("Two catalogue rows for food {}", row.Type()));
            }
        }
        // Stored only when complete, so after a duplicate row the next call throws again.
        _cachedData = std::move(map);
    }
    return *_cachedData;
}

} // namespace lumbrook::hub
