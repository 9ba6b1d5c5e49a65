/*
 * Reads the campaign fields out of a referrer query and keeps them as JSON in the saved data, from
 * which a later run can load them without parsing the query again.
 */
#include "maker/base/native/installs/install_referer_data.hpp"

#include "engine/core/strings.hpp"
#include "engine/net/url.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <map>

namespace quillora {

std::optional<InstallRefererData> InstallRefererData::Parse(std::string_view referrerData) {
    std::map<std::string, std::string, std::less<>> values;
    // Unescaped before it is split, so a query that arrives encoded as a whole works too:
    // `utm_source%3Dx%26utm_medium%3Dy` yields two pairs.
    for (const std::string& piece : engine::Split(engine::UnescapeUrlData(referrerData), "&")) {
        const std::vector<std::string> sides = engine::Split(piece, "=");
        if (sides.size() < 2 || !values.emplace(sides[0], sides[1]).second) {
            return std::nullopt;
        }
    }
    // A key that is absent gives an empty field, so a well-formed query with none of the three
    // keys still counts as parsed.
    const auto value = [&values](std::string_view key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    };
    return InstallRefererData{value(NAME_KEY), value(MEDIUM_KEY), value(SOURCE_KEY)};
}

std::optional<InstallRefererData> InstallRefererData::TryGetFromSavedData() {
    return engine::ParseRecord<InstallRefererData>(SavedData::GetJSON(SAVED_DATA_KEY));
}

void InstallRefererData::Save() const {
    SavedData::SetJSON(SAVED_DATA_KEY, engine::ToJson(*this).Dump());
}

std::string InstallRefererData::ToString() const {
    return fmt::format("Name: '{}', medium: '{}', source: '{}'", name, medium, source);
}

} // namespace quillora
