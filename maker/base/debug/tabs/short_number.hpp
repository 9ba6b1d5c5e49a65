/*
 * Formats a number for display, without trailing zeros.
 */
#pragma once

#include <fmt/format.h>
#include <string>

namespace quillora::debug {

/// At most two decimals: "0.5", "12".
inline std::string ShortNumber(double value) {
    std::string text = fmt::format("{:.2f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    // A small negative such as -0.001 is trimmed from "-0.00" to "-0".
    return text == "-0" ? "0" : text;
}

} // namespace quillora::debug
