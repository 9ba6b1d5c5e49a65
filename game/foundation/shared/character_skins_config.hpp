#pragma once

#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <string>
#include <string_view>

/// The names of the skins of the adult, blob and capsule rigs.
namespace lumbrook::CharacterSkinsConfig {

inline constexpr std::string_view FOOD_SKINS = "Food/";
inline constexpr std::string_view ITEM_SKINS = "Items/";
inline constexpr std::string_view PARTY_SKINS = "PartyClothes/";

/// "Area/Kind"; without an area, the player's current one.
std::string GetSkinName(PombleType type, std::optional<HubAreaType> area = {});
std::string GetSkinName(std::string_view typeName, std::optional<HubAreaType> area = {});
std::string GetFoodSkinName(FoodTypes food);
std::string GetItemSkinName(ItemTypes item);
std::string GetPartyClothSkinName(CharPartyCloth cloth);

} // namespace lumbrook::CharacterSkinsConfig
