#pragma once

#include "game/hub/world/occupancy/hub_object_data_base.hpp"

#include <string>
#include <vector>

namespace lumbrook::hub {

/// One toy of an area, and the gift box that stands in its place until it is bought.
struct ToyData : HubObjectDataBase<ToyType> {
    std::string name;
    std::string icon;
    /// In materials.
    int price = 0;
    /// The gift box's skins and colour animation.
    std::string pattern;
    std::string bow;
    std::string color;
    bool isInWater = false;
};

/// The starter toy comes first.
const std::vector<ToyData>& ToysOf(HubAreaType area);
const ToyData& ToyDataOf(ToyType type);

} // namespace lumbrook::hub
