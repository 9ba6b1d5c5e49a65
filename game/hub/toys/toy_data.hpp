#pragma once

#include "game/foundation/effects/gift_box/gift_box_visual_pattern.hpp"
#include "game/hub/world/occupancy/hub_object_data_base.hpp"

#include <string>
#include <vector>

namespace lumbrook::hub {

/// One toy of an area, and the gift box that stands in its place until it is bought.
struct ToyData : HubObjectDataBase<ToyType> {
    std::string name;
    std::string icon;
    /// How far the world fade keeps from the toy; nothing reads it.
    float interactionFadeOffset = 1;
    /// In materials.
    int price = 0;
    /// The gift box's skins and colour animation.
    std::string pattern;
    std::string bow;
    std::string color;
    bool isInWater = false;

    const std::string& Name() const { return name; }
    /// For the card that shows the toy once it is unlocked.
    const std::string& Icon() const { return icon; }
    int Price() const { return price; }
    float InteractionFadeOffset() const { return interactionFadeOffset; }
    GiftBoxVisualPattern GiftboxPattern() const { return {pattern, bow, color}; }
    bool IsGiftboxInWater() const { return isInWater; }
};

/// The starter toy comes first.
const std::vector<ToyData>& ToysOf(HubAreaType area);
const ToyData& ToyDataOf(ToyType type);

} // namespace lumbrook::hub
