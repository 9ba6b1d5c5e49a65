#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/tracking/ab_test_data_object.hpp"

#include <string>
#include <vector>

namespace lumbrook {

/// One kind's row of the balance file, read only through its accessors.
class CharacterData {
public:
    const std::string& Name() const { return name; }
    PombleType Type() const { return type; }
    int CapsuleHatchTapCount() const { return capsuleHatchTapCount; }
    int Rating() const { return rating; }
    int Price() const { return price; }
    int TimerDurationFromShop() const { return timerDurationFromShop; }
    int TimerDurationFromMinigame() const { return timerDurationFromMinigame; }

    ENGINE_RECORD(name, type, capsuleHatchTapCount, rating, price, timerDurationFromShop, timerDurationFromMinigame)

private:
    std::string name;
    PombleType type = PombleType::PinkyHeart;
    int capsuleHatchTapCount = 1;
    /// Orders the area's merge chain.
    int rating = 1;
    /// Of a capsule in the coin shop.
    int price = 1;
    /// Hatch timers in seconds.
    int timerDurationFromShop = 0;
    int timerDurationFromMinigame = 0;
};

/// The balance of one area's kinds, from `balance/characters/`.
class CharactersData : public AbTestDataObject {
public:
    static constexpr std::string_view TYPE_NAME = "CharactersData";
    static constexpr int MAX_CAPSULE_STAGE = 5;
    static constexpr int MAX_RATING = 5;

    /// The variant that the balance test picks for this install. It lives as long as the process.
    static const CharactersData& Of(HubAreaType area);

    CharactersData() = default;
    explicit CharactersData(std::vector<CharacterData> rows);

    /// By rising rating; equals keep their order.
    const std::vector<CharacterData>& Characters() const { return _characters; }
    /// The merge chain.
    const std::vector<PombleType>& CharacterTypes() const { return _types; }
    const engine::OrderedMap<PombleType, CharacterData>& CharactersMap() const { return _map; }
    /// 0 for a kind of another area.
    int GetCharacterRating(PombleType type) const;

    bool FromJson(const engine::Json& json);

    /// The rows as the balance file lists them.
    std::vector<CharacterData> characters;

private:
    std::vector<CharacterData> _characters;
    std::vector<PombleType> _types;
    engine::OrderedMap<PombleType, CharacterData> _map;
};

} // namespace lumbrook
