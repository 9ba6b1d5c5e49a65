#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value whose objects keep their insertion order. Reading never fails: a missing member is null, and a
/// getter of the wrong type gives its fallback. Members are found by a linear search.
class Json {
public:
    enum class Type : std::uint8_t { Null, Bool, Integer, Float, String, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    /// Keeps the shortest decimal form, so that 0.1f is written as 0.1.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<Member> members);

    /// Comments are allowed. On failure `error`, if given, says where and why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<Json> ParseCbor(std::string_view bytes);
    /// Compact unless `indent` is 0 or more.
    std::string Dump(int indent = -1) const;
    std::string DumpCbor() const;

    Type GetType() const { return _type; }
    bool IsNull() const { return _type == Type::Null; }
    bool IsBool() const { return _type == Type::Bool; }
    bool IsInteger() const { return _type == Type::Integer; }
    bool IsNumber() const { return _type == Type::Integer || _type == Type::Float; }
    bool IsString() const { return _type == Type::String; }
    bool IsArray() const { return _type == Type::Array; }
    bool IsObject() const { return _type == Type::Object; }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// The number of an array's items or of an object's members.
    std::size_t Size() const;

    /// Empty unless this is an array.
    const std::vector<Json>& Items() const { return _items; }
    const Json& operator[](std::size_t index) const;
    /// Makes this an array if it is not one.
    Json& Push(Json item);

    /// Empty unless this is an object.
    const std::vector<Member>& Members() const { return _members; }
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Replaces or appends a member and returns it. Makes this an object if it is not one.
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    Type _type = Type::Null;
    std::int64_t _integer = 0;
    double _float = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace engine
