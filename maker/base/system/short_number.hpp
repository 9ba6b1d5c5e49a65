#pragma once

#include <fmt/format.h>
#include <string>

namespace quillora {

/// Rounded to one or more decimals, without trailing zeros: "0.5", "12".
inline std::string ShortNumber(double value, int maxDecimals = 2) {
    std::string text = fmt::format("{:.{}f}", value, maxDecimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

} // namespace quillora
