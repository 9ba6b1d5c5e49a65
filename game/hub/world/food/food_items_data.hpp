#pragma once

#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumbrook::hub {

/// A food of the catalogue. The name only labels the row for whoever edits it.
struct FoodData {
    std::string name;
    FoodTypes type{};
    std::string sprite;
    /// In coins.
    int price = 0;

    FoodTypes Type() const { return type; }
    const std::string& Sprite() const { return sprite; }
    int Price() const { return price; }

    ENGINE_RECORD(name, type, sprite, price)
};

/// The catalogue of all foods, one row for each kind.
struct FoodItemsData {
    std::vector<FoodData> foodData;

    /// Built from the rows when first asked for, and kept: later changes of the rows are not seen.
    const std::map<FoodTypes, FoodData>& FoodMap() const;

    ENGINE_RECORD(foodData)

private:
    mutable std::optional<std::map<FoodTypes, FoodData>> _cachedData;
};

} // namespace lumbrook::hub
