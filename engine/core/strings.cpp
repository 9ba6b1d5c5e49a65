/*
 * Text helpers that work on bytes, apart from the UTF-8 functions at the end. The number parsers
 * share `ParseNumber`, the case functions share `ShiftLetters`, and `DecodeUtf8` and
 * `FirstCharacters` both step with `TakeCharacter`, so they agree on what one character is.
 */
#include "engine/core/strings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view SPACE = " \t\r\n\f\v";
constexpr char32_t REPLACEMENT = 0xFFFD;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is removed here. "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Demanding that the end was reached rejects "12px"; a number too large for the type comes
    // back as an error.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + 26) {
            c = static_cast<char>(c - fromA + toA);
        }
    }
    return result;
}

// Removes one character from the front of `text`, which must not be empty. At least one byte goes
// each time, so the loops that call this end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // These bytes are continuations, or leads that could only start an overlong form or a code
    // above 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return REPLACEMENT;
    }
    const int following = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    // Keeps the payload bits of the lead: five, four or three for one, two or three following
    // bytes. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x3FU >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            // The byte that does not fit stays in `text` and starts the next character, so E2 41
            // decodes to U+FFFD and then A.
            return REPLACEMENT;
        }
        code = (code << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least code that needs each length; E0 80 80 decodes to 0, below 0x800, and is refused as
    // overlong.
    constexpr char32_t SHORTEST[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < SHORTEST[following] || code > 0x10FFFF || surrogate ? REPLACEMENT : code;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(SPACE);
    // The result is a view into `text` and lasts no longer than its characters do.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so the loop is skipped and the text stays
    // one piece.
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so an empty first piece still gets a separator after
        // it.
        result.append(&piece == pieces.data() ? "" : separator).append(piece);
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba". An empty
    // `from` changes nothing.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = ParseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result.push_back(TakeCharacter(text));
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned LEAD_BITS[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        const int following = code < 0x80 ? 0 : (code < 0x800 ? 1 : (code < 0x10000 ? 2 : 3));
        // For 0x20AC two bytes follow, and the lead is 0xE0 | 2, or E2; the loop then adds 82 and
        // AC.
        result.push_back(static_cast<char>(LEAD_BITS[following] | (code >> (6 * following))));
        for (int i = following - 1; i >= 0; --i) {
            result.push_back(static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F)));
        }
    }
    return result;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        TakeCharacter(rest);
    }
    // Cuts the original bytes, so malformed ones are kept as they are and not replaced.
    return std::string(text.substr(0, text.size() - rest.size()));
}

} // namespace engine
