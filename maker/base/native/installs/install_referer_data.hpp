#pragma once

#include "engine/storage/record.hpp"

#include <string>

namespace quillora {

/// Where the store install of this app came from.
struct InstallRefererData {
    static constexpr std::string_view NAME_KEY = "utm_campaign";
    static constexpr std::string_view MEDIUM_KEY = "utm_medium";
    static constexpr std::string_view SOURCE_KEY = "utm_source";
    static constexpr std::string_view SAVED_DATA_KEY = "install_referrer_json";

    std::string name;
    std::string medium;
    std::string source;

    ENGINE_RECORD(name, medium, source)

    /// Reads the store's query text. None if a piece has no "=" or a key comes twice.
    static std::optional<InstallRefererData> Parse(std::string_view referrerData);
    static std::optional<InstallRefererData> TryGetFromSavedData();
    void Save() const;
    std::string ToString() const;
};

} // namespace quillora
