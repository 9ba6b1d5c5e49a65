/*
 * Loads the character balance of an area on first request and keeps it for later calls. Parsed
 * rows pass through the row constructor, which derives the sorted list, the merge chain and the
 * lookup by kind together, so that they agree with one another.
 */
#include "game/foundation/shared/characters_data.hpp"

#include "engine/core/strings.hpp"
#include "game/foundation/tracking/ab_testing_manager.hpp"

#include <algorithm>
#include <map>

namespace lumbrook {

const CharactersData& CharactersData::Of(HubAreaType area) {
    static std::map<HubAreaType, BalanceVariants<CharactersData>> loaded;
    if (!loaded.contains(area)) {
        const std::string path = fmt::format("balance/characters/{}.json", engine::ToLower(engine::NameOf(area)));
        // Yard reads "balance/characters/yard.json". Entries of a std::map stay in place, so
        // loading another area does not move this one.
        loaded[area] = BalanceVariants<CharactersData>::Load(path);
    }
    return loaded[area].Active();
}

CharactersData::CharactersData(std::vector<CharacterData> rows) : characters(std::move(rows)), _characters(characters) {
    // Rows rated 2, 1, 2 become 1, 2, 2, with the two equal rows still in file order.
    std::ranges::stable_sort(_characters, {}, &CharacterData::Rating);
    for (const CharacterData& character : _characters) {
        _types.push_back(character.Type());
        _map[character.Type()] = character;
    }
}

int CharactersData::GetCharacterRating(PombleType type) const {
    const CharacterData* character = _map.Find(type);
    return character ? character->Rating() : 0;
}

bool CharactersData::FromJson(const engine::Json& json) {
    if (!json.Has("characters")) {
        return true;
    }
    std::vector<CharacterData> rows;
    const bool fits = engine::FromJson(json["characters"], rows);
    *this = CharactersData(std::move(rows));
    // A kind listed twice shares one map entry, so five rows with one repeat give 4 against 5 and
    // the result is false, although the rows have already been taken over.
    return fits && _map.size() == _characters.size();
}

} // namespace lumbrook
