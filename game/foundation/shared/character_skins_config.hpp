#pragma once

#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace lumbrook {

/// The names of the skins of the adult, blob and capsule rigs.
class CharacterSkinsConfig {
public:
    CharacterSkinsConfig() = delete;

    static constexpr std::string_view FOOD_SKINS = "Food/";
    static constexpr std::string_view ITEM_SKINS = "Items/";
    static constexpr std::string_view PARTY_SKINS = "PartyClothes/";

    /// "Area/Kind"; without an area, the player's current one.
    static std::string GetSkinName(PombleType type, std::optional<HubAreaType> area = {});
    static std::string GetSkinName(std::string_view typeName, std::optional<HubAreaType> area = {});
    static std::string GetFoodSkinName(FoodTypes food);
    static std::string GetItemSkinName(ItemTypes item);
    static std::string GetPartyClothSkinName(CharPartyCloth cloth);
};

} // namespace lumbrook
