/*
 * Turns UTF-8 bytes into 32-bit code points and back. Decoding reads a sequence's length from the
 * leading one bits of its first byte. When a check fails, only that byte is given up and reading
 * starts again at the next.
 */
#include "engine/text/utf8.hpp"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE = 0x10FFFF;
/// The lowest code that needs a sequence of each length.
constexpr std::array<char32_t, 5> FIRST_CODE = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> DecodeSequence(std::string_view text, size_t length) {
    if (length < 2 || length > 4 || text.size() < length) {
        return std::nullopt;
    }
    char32_t code = static_cast<unsigned char>(text[0]) & (0x7Fu >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms too: C0 80 would give 0, below the 0x80 where two bytes begin.
    if (code < FIRST_CODE[length] || code > LAST_CODE || isSurrogate) {
        return std::nullopt;
    }
    return code;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const auto length = static_cast<size_t>(std::countl_one(lead));
        const auto code = DecodeSequence(text, length);
        // An ASCII byte has no leading one bits, so `DecodeSequence` refuses its length of 0 and
        // the byte itself is the code.
        codes += code.value_or(length == 0 ? lead : REPLACEMENT);
        text.remove_prefix(code ? length : 1);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        if (code < FIRST_CODE[2]) {
            bytes += static_cast<char>(code);
            continue;
        }
        const int length = code < FIRST_CODE[3] ? 2 : code < FIRST_CODE[4] ? 3 : 4;
        // The cast keeps the low byte of the shifted ones: U+20AC has length 3, so its lead is E0
        // | 2 = E2, and 82 and AC follow.
        bytes += static_cast<char>(0xFF00u >> length | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest) {
            bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
        }
    }
    return bytes;
}

} // namespace engine
