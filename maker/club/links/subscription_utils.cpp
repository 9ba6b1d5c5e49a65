/*
 * Checks the email and the password that a user enters. An address is split in two and each side
 * is held to its own form; a password is held to four rules, each of which adds a translated line
 * to the message when broken. Letters and digits are ASCII only, while the password's length is
 * counted in decoded characters.
 */
#include "maker/club/links/subscription_utils.hpp"

#include "engine/core/strings.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"

namespace quillora::subscription {
namespace {

constexpr std::size_t SHORTEST_PASSWORD = 8;

// These range tests ignore the locale, and no byte of a multi-byte UTF-8 character matches them.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsLetter(char c) {
    return IsUpper(c) || IsLower(c);
}

/// Whether every piece between the dots is one or more allowed characters.
template <class Allowed>
bool IsDotted(const std::vector<std::string>& pieces, Allowed allowed) {
    // The empty check is needed because all_of holds for an empty piece.
    return std::ranges::all_of(pieces,
                               [&](const std::string& p) { return !p.empty() && std::ranges::all_of(p, allowed); });
}

/// Control spaces, the next-line control and every space and line or paragraph separator of Unicode.
bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view SPACES = U" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return SPACES.find(c) != std::u32string_view::npos || (c >= U'\u2000' && c <= U'\u200A');
}

bool IsLocalPart(std::string_view text) {
    // In quotes, dots, spaces and the barred characters are allowed, but not a line break.
    if (text.size() > 2 && text.starts_with('"') && text.ends_with('"')) {
        return !engine::Contains(text, "\n");
    }
    constexpr std::u32string_view BARRED = U"<>()[]\\,;:@\"";
    // Decoded, so that a multi-byte space is compared as one character.
    return std::ranges::all_of(engine::Split(text, "."), [BARRED](const std::string& piece) {
        return !piece.empty() && std::ranges::none_of(engine::DecodeUtf8(piece), [BARRED](char32_t c) {
            return IsWhiteSpace(c) || BARRED.find(c) != std::u32string_view::npos;
        });
    });
}

bool IsDomain(std::string_view text) {
    if (text.starts_with('[') && text.ends_with(']')) {
        const auto groups = engine::Split(text.substr(1, text.size() - 2), ".");
        return groups.size() == 4 && IsDotted(groups, IsDigit) &&
               std::ranges::all_of(groups, [](const std::string& group) { return group.size() <= 3; });
    }
    const auto labels = engine::Split(text, ".");
    // The last label needs two letters or more: example.com passes, example.c and example.c0m do
    // not.
    return labels.size() >= 2 && IsDotted(labels, [](char c) { return IsLetter(c) || IsDigit(c) || c == '-'; }) &&
           labels.back().size() >= 2 && std::ranges::all_of(labels.back(), IsLetter);
}

bool HasLongEnoughLine(std::string_view text) {
    // Lines are measured singly: two lines of four characters do not add up to eight.
    return std::ranges::any_of(engine::Split(text, "\n"), [](const std::string& line) {
        return engine::DecodeUtf8(line).size() >= SHORTEST_PASSWORD;
    });
}

} // namespace

bool SubscriptionUtils::IsEmailValid(std::string_view email) {
    // Splitting at the last @ lets a quoted local part contain one itself.
    const std::size_t at = email.rfind('@');
    return at != std::string_view::npos && IsLocalPart(email.substr(0, at)) && IsDomain(email.substr(at + 1));
}

bool SubscriptionUtils::IsPasswordValid(std::string_view input, std::string& message) {
    // The order here is the order of the lines in the message.
    const std::pair<bool, std::string_view> rules[] = {
        {std::ranges::any_of(input, IsDigit), "password_should_include_digit"},
        {std::ranges::any_of(input, IsUpper), "password_should_include_upper"},
        {HasLongEnoughLine(input), "password_length_error"},
        {std::ranges::any_of(input, IsLower), "password_should_include_lower"}};
    message.clear();
    for (const auto& [met, key] : rules) {
        // The line break is added even to an empty translation, so a broken rule cannot leave the
        // message empty and count as met.
        message += met ? "" : Translate(key) + '\n';
    }
    return message.empty();
}

} // namespace quillora::subscription
