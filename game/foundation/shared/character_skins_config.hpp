#pragma once

#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <string>
#include <string_view>

/// The names of the skins of the adult, blob and capsule rigs.
namespace lumbrook::CharacterSkinsConfig {

/// "Area/Kind"; without an area, the player's current one.
std::string GetSkinName(PombleType type, std::optional<HubAreaType> area = {});
std::string GetSkinName(std::string_view typeName, std::optional<HubAreaType> area = {});
std::string GetFoodSkinName(FoodTypes food);
std::string GetItemSkinName(ItemTypes item);
std::string GetPartyClothSkinName(CharPartyCloth cloth);

} // namespace lumbrook::CharacterSkinsConfig
