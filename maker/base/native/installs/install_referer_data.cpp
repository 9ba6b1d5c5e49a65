#include "maker/base/native/installs/install_referer_data.hpp"

#include "engine/core/strings.hpp"
#include "engine/net/url.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <map>

namespace quillora {
namespace {

constexpr std::string_view SAVED_DATA_KEY = "install_referrer_json";

} // namespace

std::optional<InstallRefererData> InstallRefererData::Parse(std::string_view referrerData) {
    std::map<std::string, std::string> values;
    for (const std::string& piece : engine::Split(engine::UnescapeUrlData(referrerData), "&")) {
        const std::vector<std::string> sides = engine::Split(piece, "=");
        if (sides.size() < 2 || !values.emplace(sides[0], sides[1]).second) {
            return std::nullopt;
        }
    }
    return InstallRefererData{values["utm_campaign"], values["utm_medium"], values["utm_source"]};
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
