/*
 * A plain value type of four floats whose arithmetic works channel by channel, alpha included,
 * without clamping. Results can therefore leave the 0 to 1 range; ToString clamps them when it
 * writes the text.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An sRGB colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    // The defaults make opaque white, which leaves another colour unchanged when multiplied by it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::Hex(0xff88aa)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xff8800, shift 16 gives 255 / 255 = 1 and shift 8 gives 136 / 255, about 0.533;
        // bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    /// "#rrggbbaa".
    std::string ToString() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    // Compares floats exactly, so a colour that went through arithmetic or text may no longer
    // equal its source.
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color GRAY{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
inline constexpr Color YELLOW{1, 0.92F, 0.016F, 1};
} // namespace colors

} // namespace engine
