#pragma once

#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Typed values over the maker's key-value store. A stored value that cannot be read is logged and counts as absent,
/// so that a damaged save never keeps the game from starting.
namespace lumbrook::SavedDataHelper {

/// Starts every key that belongs to one area.
inline constexpr std::string_view AREA_SAVE_KEY_PREFIX = "Area";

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

// The records' one JSON mapping already writes what a general JSON library would: maps keyed by an enumeration
// under the member names, and date-times as ISO 8601 text. The two forms therefore share it, and are kept apart by
// name so that each key says which one its saves have.

/// In the general form, for the maps, lists and date-times that the field-name form cannot hold.
template <class T>
void SetAsLibraryJson(std::string_view key, const T& value) {
    SetJson(key, engine::ToJson(value));
}

template <class T>
T GetFromLibraryJson(std::string_view key, T fallback = {}) {
    return GetFromJson<T>(key, std::move(fallback));
}

/// An absent or unreadable list is empty.
template <class T>
std::vector<T> GetList(std::string_view key) {
    return GetFromLibraryJson<std::vector<T>>(key);
}

} // namespace lumbrook::SavedDataHelper
