/*
 * Keeps the balance content in function-local statics, so the first request for one area loads the
 * files of all three.
 */
#include "game/hub/world/root/area_balance.hpp"

#include <array>

namespace lumbrook::hub {

using namespace engine;

const AreaBalance& BalanceOf(HubAreaType area) {
    static const std::array BALANCES{LoadContent<AreaBalance>("balance/hub/home.json"),
                                     LoadContent<AreaBalance>("balance/hub/yard.json"),
                                     LoadContent<AreaBalance>("balance/hub/beach.json")};
    // The enum's value is the index, so the array must keep the enum's order; `at` throws for a
    // value past the third.
    return BALANCES.at(static_cast<std::size_t>(area));
}

const FoodItemsData& FoodCatalogue() {
    static const auto CATALOGUE = LoadContent<FoodItemsData>("balance/foods.json");
    return CATALOGUE;
}

} // namespace lumbrook::hub
