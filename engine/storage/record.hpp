#pragma once

#include "engine/core/color.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/storage/json.hpp"
#include "engine/time/date_time.hpp"

#include <type_traits>
#include <utility>

/// Inside a struct, maps the listed members to JSON under their own names. A member whose key differs is listed as
/// `engine::JsonKey("key", member)`.
///
/// Members may be bool, numbers, strings, named enumerations (written as numbers, read from a number or a name),
/// vectors of the maths library (arrays), colours ("#rrggbb[aa]"), date-times (ISO 8601), `Json`, other records, and
/// optionals, vectors, arrays and maps (with string, integer or enumeration keys) of these. Any other type takes part
/// by having `Json ToJson() const` and `bool FromJson(const Json&)` members.
#define ENGINE_RECORD(...)                                                                                             \
    template <class RecordVisitor>                                                                                     \
    void VisitFields(RecordVisitor&& recordVisitor) {                                                                  \
        recordVisitor(#__VA_ARGS__, __VA_ARGS__);                                                                      \
    }

namespace engine {

template <class T>
struct KeyedField {
    std::string_view key;
    T& value;
};

template <class T>
KeyedField<T> JsonKey(std::string_view key, T& value) {
    return {key, value};
}

template <class T>
Json ToJson(const T& value);

/// Absent and null members keep the value that they have, and unknown ones are ignored. A member of the wrong type is
/// skipped and makes the result false; `fault`, if given, is then the path of the first such member.
template <class T>
bool FromJson(const Json& json, T& value, std::string* fault = nullptr);

namespace record_detail {

struct AnyVisitor {
    void operator()(auto&&...) const {}
};

template <class T>
concept Record = requires(T& record) {
    record.VisitFields(AnyVisitor());
};
template <class T>
concept SelfMapped = requires(T& value, const Json& json) {
    value.FromJson(json);
};
template <class T>
concept KeptAsText = std::is_same_v<T, Color> || std::is_same_v<T, DateTime>;
template <class T>
concept MathVector = requires(T& vector) {
    vector[T::length()] = vector.x;
};
template <class T>
concept Optional = requires(T& optional) {
    optional.has_value();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Growable = requires(T& list) {
    list.push_back(std::declval<typename T::value_type>());
};

/// Takes the first name off a stringified argument list.
std::string_view TakeName(std::string_view& names);
void PrefixFault(std::string* fault, std::string_view step);
std::string DescribeFault(std::string_view place);
[[noreturn]] void ThrowContentFault(std::string_view path, std::string_view fault);

template <class T>
KeyedField<T> Keyed(std::string_view name, T& value) {
    return {name, value};
}

template <class T>
KeyedField<T> Keyed(std::string_view, KeyedField<T>& field) {
    return field;
}

template <class T, class Action>
void ForEachField(T& record, Action action) {
    record.VisitFields(
        [&](std::string_view names, auto&&... fields) { (action(Keyed(TakeName(names), fields)), ...); });
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (NamedEnum<K>) {
        return engine::ToString(key);
    } else if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
        return std::to_string(static_cast<std::int64_t>(key));
    } else {
        return key;
    }
}

template <class K>
bool ReadKey(const std::string& text, K& key) {
    return FromJson(Json(text), key) || FromJson(Json::Parse(text).value_or(Json()), key);
}

/// Reads one part of a container and keeps the path of the first part that failed.
template <class T>
void ReadPart(const Json& json, T& part, std::string_view step, bool& ok, std::string* fault) {
    std::string* first = ok ? fault : nullptr;
    if (!FromJson(json, part, first)) {
        PrefixFault(first, step);
        ok = false;
    }
}

template <class T>
bool ReadRecord(const Json& json, T& record, std::string* fault) {
    bool ok = json.IsObject();
    ForEachField(record, [&](auto field) {
        const Json* member = json.Find(field.key);
        if (member && (!member->IsNull() || Optional<decltype(field.value)>)) {
            ReadPart(*member, field.value, field.key, ok, fault);
        }
    });
    return ok;
}

template <class T>
bool ReadMap(const Json& json, T& map, std::string* fault) {
    if (!json.IsObject()) {
        return false;
    }
    bool ok = true;
    map = T();
    for (const auto& [text, member] : json.Members()) {
        typename T::key_type key{};
        if (ReadKey(text, key)) {
            ReadPart(member, map[key], text, ok, fault);
        } else if (std::exchange(ok, false)) {
            PrefixFault(fault, text);
        }
    }
    return ok;
}

template <class T>
bool ReadList(const Json& json, T& list, std::string* fault) {
    if (!json.IsArray()) {
        return false;
    }
    bool ok = true;
    if constexpr (Growable<T>) {
        list.clear();
        for (const Json& item : json.Items()) {
            typename T::value_type element{};
            ReadPart(item, element, std::to_string(list.size()), ok, fault);
            list.push_back(std::move(element));
        }
    } else {
        for (std::size_t index = 0; index < json.Size() && index < list.size(); ++index) {
            ReadPart(json[index], list[index], std::to_string(index), ok, fault);
        }
    }
    return ok;
}

template <class T>
bool ReadMathVector(const Json& json, T& vector) {
    bool ok = json.IsArray() && json.Size() >= 2;
    for (int axis = 0; ok && axis < T::length() && std::cmp_less(axis, json.Size()); ++axis) {
        ok = FromJson(json[static_cast<std::size_t>(axis)], vector[axis]);
    }
    return ok;
}

template <class T>
bool ReadParsed(const Json& json, T& value) {
    const std::optional<T> parsed = T::Parse(json.AsString());
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class T>
bool ReadEnum(const Json& json, T& value) {
    if (json.IsInteger()) {
        value = static_cast<T>(json.AsInt64());
        return true;
    }
    if constexpr (NamedEnum<T>) {
        if (const auto named = ParseEnum<T>(json.AsString())) {
            value = *named;
            return true;
        }
    }
    return false;
}

} // namespace record_detail

template <class T>
Json ToJson(const T& value) {
    using namespace record_detail;
    if constexpr (SelfMapped<T>) {
        return value.ToJson();
    } else if constexpr (Record<T>) {
        Json object = Json::Object();
        // The visit only reads; one non-const visitor keeps the macro to a single member.
        ForEachField(const_cast<T&>(value), [&](auto field) { object.Set(field.key, engine::ToJson(field.value)); });
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (KeptAsText<T>) {
        return value.ToString();
    } else if constexpr (Optional<T>) {
        return value ? engine::ToJson(*value) : Json();
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (MathVector<T>) {
        Json array = Json::Array();
        for (int axis = 0; axis < T::length(); ++axis) {
            array.Push(value[axis]);
        }
        return array;
    } else if constexpr (Map<T>) {
        Json object = Json::Object();
        for (const auto& [key, member] : value) {
            object.Set(KeyText(key), engine::ToJson(member));
        }
        return object;
    } else {
        Json array = Json::Array();
        for (const auto& item : value) {
            array.Push(engine::ToJson(item));
        }
        return array;
    }
}

template <class T>
bool FromJson(const Json& json, T& value, [[maybe_unused]] std::string* fault) {
    using namespace record_detail;
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
        return true;
    } else if constexpr (SelfMapped<T>) {
        return value.FromJson(json);
    } else if constexpr (Record<T>) {
        return ReadRecord(json, value, fault);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool(value);
        return json.IsBool();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(json.AsInt64(static_cast<std::int64_t>(value)));
        return json.IsNumber();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble(value));
        return json.IsNumber();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString(value);
        return json.IsString();
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum(json, value);
    } else if constexpr (KeptAsText<T>) {
        return ReadParsed(json, value);
    } else if constexpr (Optional<T>) {
        value.reset();
        return json.IsNull() || FromJson(json, value.emplace(), fault);
    } else if constexpr (MathVector<T>) {
        return ReadMathVector(json, value);
    } else if constexpr (Map<T>) {
        return ReadMap(json, value, fault);
    } else {
        return ReadList(json, value, fault);
    }
}

/// None if the text is not JSON or does not fit the record; `error`, if given, then says why.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string* error = nullptr) {
    const std::optional<Json> json = Json::Parse(text, error);
    T value{};
    std::string fault;
    if (json && FromJson(*json, value, &fault)) {
        return value;
    }
    if (json && error) {
        *error = record_detail::DescribeFault(fault);
    }
    return std::nullopt;
}

/// Reads a JSON file of the content folder, such as "balance/home.json". Throws, naming the file and the place, if it
/// is missing or malformed.
Json LoadContentJson(std::string_view path);

/// As `LoadContentJson`; it also throws if a member does not fit the record.
template <class T>
T LoadContent(std::string_view path) {
    T value{};
    std::string fault;
    if (!FromJson(LoadContentJson(path), value, &fault)) {
        record_detail::ThrowContentFault(path, record_detail::DescribeFault(fault));
    }
    return value;
}

} // namespace engine
