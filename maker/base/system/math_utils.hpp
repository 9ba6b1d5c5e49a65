#pragma once

#include <string_view>

namespace quillora {

/// Reads numbers whatever regional format wrote them. A lone "," or "." is always the decimal point, so "1,000" is 1.
class MathUtils {
public:
    static double ParseDouble(std::string_view text, double fallback);
    static float ParseFloat(std::string_view text, float fallback);
};

} // namespace quillora
