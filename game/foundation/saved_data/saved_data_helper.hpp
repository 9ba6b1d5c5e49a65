#pragma once

#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <string>
#include <string_view>

/// Typed values over the maker's key-value store. A stored value that cannot be read is logged and counts as absent,
/// so that a damaged save never keeps the game from starting.
namespace lumbrook::SavedDataHelper {

std::string AreaSaveKey(std::string_view key, HubAreaType area);

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
double GetDouble(std::string_view key, double fallback = 0);
void SetDouble(std::string_view key, double value);
bool GetBool(std::string_view key, bool fallback = false);
void SetBool(std::string_view key, bool value);

/// Null when the key is absent, blank or not JSON.
engine::Json GetJson(std::string_view key);
void SetJson(std::string_view key, const engine::Json& json);
void LogUnreadable(std::string_view key);

template <class T>
void SetAsJson(std::string_view key, const T& value) {
    SetJson(key, engine::ToJson(value));
}

template <class T>
T GetFromJson(std::string_view key, T fallback = {}) {
    const engine::Json json = GetJson(key);
    if (json.IsNull()) {
        return fallback;
    }
    T value{};
    if (!engine::FromJson(json, value)) {
        LogUnreadable(key);
        return fallback;
    }
    return value;
}

} // namespace lumbrook::SavedDataHelper
