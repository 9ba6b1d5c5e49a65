/*
 * Splits absolute URIs into parts, tells https and loopback addresses from others, and
 * percent-encodes text. Parse cuts the string from left to right with TakeUntil, which shortens
 * its argument, so the order of the cuts matters. EncodeQuery escapes names and values before
 * joining them, so an "&" or "=" in the data cannot pass for a separator.
 */
#include "engine/net/url.hpp"

#include "engine/core/strings.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view LOOPBACK_HOSTS[] = {"127.0.0.1", "localhost", "[::1]"};

bool IsAlphanumericOr(char c, std::string_view others) {
    return std::isalnum(static_cast<unsigned char>(c)) || others.find(c) != std::string_view::npos;
}

bool IsScheme(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, [](char c) { return IsAlphanumericOr(c, "+-."); });
}

// The stop character itself stays at the front of `text`; if there is none, the head is everything
// and `text` ends up empty.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view head = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(head.size());
    return head;
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::string_view scheme = TakeUntil(text, ":");
    // `text` is empty here if no colon was found. "a/b:c" fails too, as a scheme cannot hold a
    // "/".
    if (!IsScheme(scheme) || text.empty()) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    Url url;
    url.scheme = ToLower(scheme);
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        url.authority = ToLower(TakeUntil(text, "/?#"));
    }
    url.path = TakeUntil(text, "?#");
    // Whatever remains after this cut is the fragment, which is dropped.
    url.query = TakeUntil(text, "#");
    return url;
}

bool IsHttpsOrLoopback(std::string_view url) {
    const std::optional<Url> parts = Url::Parse(url);
    if (!parts || parts->authority.empty()) {
        return false;
    }
    std::string_view host = parts->authority;
    // Cuts off a port: in "localhost:8080" the last non-digit is the colon, but in "[::1]" it is
    // the bracket, so that host stays whole.
    if (const std::size_t colon = host.find_last_not_of("0123456789"); colon != host.npos && host[colon] == ':') {
        host = host.substr(0, colon);
    }
    return parts->scheme == "https" || (parts->scheme == "http" && std::ranges::count(LOOPBACK_HOSTS, host) > 0);
}

std::string EscapeUrlData(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsAlphanumericOr(c, "-._~")) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UnescapeUrlData(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Comparing the end pointer demands two digits: in "%4G" parsing stops after the 4, so the
        // "%" is kept as text.
        const bool isEscape = text.front() == '%' && text.size() >= 3 &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

std::string EncodeQuery(const NamedTexts& pairs) {
    std::string query;
    for (const auto& [name, value] : pairs) {
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", EscapeUrlData(name), EscapeUrlData(value));
    }
    return query;
}

} // namespace engine
