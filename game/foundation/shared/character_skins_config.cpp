#include "game/foundation/shared/character_skins_config.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"

namespace lumbrook::CharacterSkinsConfig {

std::string GetSkinName(PombleType type, std::optional<HubAreaType> area) {
    return GetSkinName(engine::NameOf(type), area);
}

std::string GetSkinName(std::string_view typeName, std::optional<HubAreaType> area) {
    return fmt::format("{}/{}", area ? *area : PlayerData().CurrentArea(), typeName);
}

std::string GetFoodSkinName(FoodTypes food) {
    return fmt::format("{}{}", FOOD_SKINS, food);
}

std::string GetItemSkinName(ItemTypes item) {
    return fmt::format("{}{}", ITEM_SKINS, item);
}

std::string GetPartyClothSkinName(CharPartyCloth cloth) {
    return fmt::format("{}{}", PARTY_SKINS, cloth);
}

} // namespace lumbrook::CharacterSkinsConfig
