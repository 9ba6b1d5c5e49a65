#pragma once

#include "engine/storage/record.hpp"

#include <string>

namespace quillora {

/// Where the store install of this app came from.
struct InstallRefererData {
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
