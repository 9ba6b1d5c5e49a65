/*
 * Builds skin names as a folder-like prefix followed by an enum value. Character skins take their
 * prefix from an area, while food, item and party cloth skins use the fixed prefixes, which
 * already end in a slash.
 */
#include "game/foundation/shared/character_skins_config.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"

namespace lumbrook {

std::string CharacterSkinsConfig::GetSkinName(PombleType type, std::optional<HubAreaType> area) {
    return GetSkinName(engine::NameOf(type), area);
}

std::string CharacterSkinsConfig::GetSkinName(std::string_view typeName, std::optional<HubAreaType> area) {
    // The player's saved area is read only when none is passed; PinkyHeart with Yard gives
    // "Yard/PinkyHeart" wherever the player is.
    return fmt::format("{}/{}", area ? *area : PlayerData().CurrentArea(), typeName);
}

std::string CharacterSkinsConfig::GetFoodSkinName(FoodTypes food) {
    return fmt::format("{}{}", FOOD_SKINS, food);
}

std::string CharacterSkinsConfig::GetItemSkinName(ItemTypes item) {
    return fmt::format("{}{}", ITEM_SKINS, item);
}

std::string CharacterSkinsConfig::GetPartyClothSkinName(CharPartyCloth cloth) {
    return fmt::format("{}{}", PARTY_SKINS, cloth);
}

} // namespace lumbrook
