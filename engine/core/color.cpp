/*
 * Converts colours to and from hex text; parsing insists that every character after the # is a
 * digit, then lets their number pick the layout.
 */
#include "engine/core/color.hpp"

#include <charconv>

#include <fmt/core.h>

#include "engine/core/math.hpp"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    if (error != std::errc{} || end != text.end()) {
        return std::nullopt;
    }
    switch (text.size()) {
    // Doubles each digit: #f80 gives 0xFF0000 + 0x8800 + 0 = 0xFF8800.
    case 3: return Hex((bits & 0xF00U) * 0x1100 + (bits & 0xF0U) * 0x110 + (bits & 0xFU) * 0x11);
    case 6: return Hex(bits);
    case 8: return Hex(bits >> 8, static_cast<float>(bits & 0xFFU) / 255);
    default: return std::nullopt;
    }
}

std::string Color::ToString() const {
    // Clamping keeps each channel within two hex digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace engine
