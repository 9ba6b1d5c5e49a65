#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares an `enum class` that knows its names: `ENGINE_ENUM(Fruit, Apple, Pear = 4, Plum);`.
/// Explicit values are decimal literals. fmt prints such a value by its name.
#define ENGINE_ENUM(Name, ...) ENGINE_DETAIL_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_DETAIL_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_DETAIL_ENUM(linkage, Name, ...)                                                                         \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] linkage constexpr std::string_view EnumDeclaration(Name) {                                        \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

/// The members of one enumeration, in the order of their declaration.
class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    std::span<const int> Values() const { return _values; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<int> _values;
    std::vector<std::string_view> _names;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
    return TableOf<E>().NameOf(static_cast<int>(value));
}

/// The member's name, or its number for a value that is no member.
template <NamedEnum E>
std::string ToString(E value) {
    const std::string_view name = NameOf(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = TableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// The member with this number, if there is one.
template <NamedEnum E>
std::optional<E> EnumFromInt(int value) {
    return TableOf<E>().NameOf(value).empty() ? std::nullopt : std::optional(static_cast<E>(value));
}

template <NamedEnum E>
const std::vector<E>& ValuesOf() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const int value : TableOf<E>().Values()) {
            all.push_back(static_cast<E>(value));
        }
        return all;
    }();
    return values;
}

} // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(engine::ToString(value), context);
    }
};
