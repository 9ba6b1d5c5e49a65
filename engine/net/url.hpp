#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Query pairs, form fields or headers, in order.
using NamedTexts = std::vector<std::pair<std::string, std::string>>;

/// The parts of an absolute URI. Scheme and authority are in lower case; path and query stay percent-escaped.
struct Url {
    std::string scheme;
    std::string authority;
    std::string path;
    /// With its leading "?"; empty if there is none.
    std::string query;

    static std::optional<Url> Parse(std::string_view text);
};

/// Whether what is sent to this address stays private: https, or http to this machine.
bool IsHttpsOrLoopback(std::string_view url);

/// Percent-escapes every byte but letters, digits and "-._~".
std::string EscapeUrlData(std::string_view text);
/// A "%" without two hexadecimal digits stays as it is, and so does "+".
std::string UnescapeUrlData(std::string_view text);
/// "a=1&b=2", with names and values escaped.
std::string EncodeQuery(const NamedTexts& pairs);

} // namespace engine
