#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrook {

/// Typed values over the maker's key-value store. A stored value that cannot be read is logged and counts as absent,
/// so that a damaged save never keeps the game from starting.
class SavedDataHelper {
public:
    SavedDataHelper() = delete;

    /// A key of the store: text, or a member of an enumeration, whose name is then the key.
    class Key {
    public:
        Key(std::string_view text) : _text(text) {}
        Key(const std::string& text) : _text(text) {}
        Key(const char* text) : _text(text) {}
        template <engine::NamedEnum E>
        Key(E member) : _text(engine::NameOf(member)) {}

        operator std::string_view() const { return _text; }

    private:
        std::string_view _text;
    };

    /// Starts every key that belongs to one area.
    static constexpr std::string_view AREA_SAVE_KEY_PREFIX = "Area";

    static std::string AreaSaveKey(Key key, HubAreaType area);

    static int GetInt(Key key, int fallback = 0);
    static void SetInt(Key key, int value);
    static double GetDouble(Key key, double fallback = 0);
    static void SetDouble(Key key, double value);
    static bool GetBool(Key key, bool fallback = false);
    static void SetBool(Key key, bool value);

    /// Null when the key is absent, blank or not JSON.
    static engine::Json GetJson(Key key);
    static void SetJson(Key key, const engine::Json& json);

    template <class T>
    static void SetAsJson(Key key, const T& value) {
        SetJson(key, engine::ToJson(value));
    }

    template <class T>
    static T GetFromJson(Key key, T fallback = {}) {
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
    static void SetAsLibraryJson(Key key, const T& value) {
        SetJson(key, engine::ToJson(value));
    }

    template <class T>
    static T GetFromLibraryJson(Key key, T fallback = {}) {
        return GetFromJson<T>(key, std::move(fallback));
    }

    /// An absent or unreadable list is empty.
    template <class T>
    static std::vector<T> GetList(Key key) {
        return GetFromLibraryJson<std::vector<T>>(key);
    }

private:
    static void LogUnreadable(Key key);
    /// For a key that gave no number, which is a fault unless it is absent.
    template <class Number>
    static Number Defaulted(Key key, Number fallback);
};

} // namespace lumbrook
