#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/strings.hpp"

#include <map>

namespace engine {
struct Url;
}

namespace quillora {

class DeepLinkArguments;

struct UriExtensions {
    /// The pairs of the link's query, still escaped. A pair without a value is not read, and a value ends at the next
    /// "?" or "&". Throws `std::invalid_argument` if a name comes twice.
    static std::map<std::string, std::string> ParseQueryString(const engine::Url& uri);
};

/// The query of a deep link, from which a route takes its parameters by name.
class DeepLinkArguments {
public:
    explicit DeepLinkArguments(std::map<std::string, std::string> pairs) : _pairs(std::move(pairs)) {}

    /// `T` is a text, a bool, a number, a named enumeration, or a vector of these, written with ";" between them. A
    /// parameter that is absent gives `T`'s empty value; so does one that does not convert, which is also logged.
    template <class T>
    T Get(const std::string& name) const {
        const auto pair = _pairs.find(name);
        T value{};
        if (pair != _pairs.end() && !ConvertParameter(pair->second, value)) {
            LogConversionFailure(name, TypeName(value), Unescape(pair->second));
            return T{};
        }
        return value;
    }

    /// `escaped` is the value as the link has it; false if it does not convert to `T`.
    template <class T>
    static bool ConvertParameter(const std::string& escaped, T& value) {
        return ConvertText(Unescape(escaped), value);
    }

    /// Each unescaped piece to the element type.
    template <class T>
    static bool ConvertParameters(const std::vector<std::string>& values, std::vector<T>& elements) {
        bool ok = true;
        for (const std::string& piece : values) {
            ok = ConvertText(piece, elements.emplace_back()) && ok;
        }
        return ok;
    }

private:
    template <class T>
    static bool ConvertText(const std::string& text, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            value = text;
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            value = engine::EqualsIgnoringCase(text, "true");
            return value || engine::EqualsIgnoringCase(text, "false");
        } else if constexpr (std::is_enum_v<T>) {
            return Assign(engine::ParseEnum<T>(text), value) || Assign(engine::ParseInt(text), value);
        } else if constexpr (std::is_integral_v<T>) {
            const std::optional<std::int64_t> number = engine::ParseInt64(text);
            return number && std::in_range<T>(*number) && Assign(number, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Assign(engine::ParseDouble(text), value);
        } else {
            return ConvertParameters(engine::Split(text, ";"), value);
        }
    }

    static std::string Unescape(std::string_view escaped);

    template <class From, class T>
    static bool Assign(const std::optional<From>& parsed, T& value) {
        value = parsed ? static_cast<T>(*parsed) : value;
        return parsed.has_value();
    }

    template <class T>
    static std::string_view TypeName(const T&) {
        return std::is_same_v<T, bool>       ? "bool"
               : std::is_enum_v<T>           ? "enum"
               : std::is_integral_v<T>       ? "int"
               : std::is_floating_point_v<T> ? "float"
                                             : "array";
    }

    static void LogConversionFailure(std::string_view name, std::string_view type, std::string_view text);

    /// Still escaped.
    std::map<std::string, std::string> _pairs;
};

} // namespace quillora
