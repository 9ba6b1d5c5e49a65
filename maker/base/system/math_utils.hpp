#pragma once

#include <optional>

#include <string_view>

namespace quillora {

/// Reads numbers whatever regional format wrote them. A lone "," or "." is always the decimal point, so "1,000" is 1.
class MathUtils {
public:
    /// A regional number format: the decimal separator and the one that groups thousands.
    struct Culture {
        char decimal;
        char group;
        bool operator==(const Culture&) const = default;
    };

    /// The format that last read a number with both separators; tried again first, as the device's rarely changes.
    static inline std::optional<Culture> culture_info;

    static double ParseDouble(std::string_view text, double fallback);
    static float ParseFloat(std::string_view text, float fallback);
};

} // namespace quillora
