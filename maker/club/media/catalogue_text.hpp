#pragma once

#include "engine/core/strings.hpp"

namespace quillora::subscription {

inline bool IsBlank(std::string_view text) {
    return engine::Trim(text).empty();
}

/// The search measures its texts in these units.
std::u16string ToUtf16(std::string_view text);
/// The words of a lower-case query, cut down to their ASCII letters and digits, that keep at least three of them.
std::vector<std::string> SearchWordsOf(std::string_view query);

} // namespace quillora::subscription
