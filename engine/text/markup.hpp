#pragma once

#include "engine/core/color.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stretch of text in one style, or one inline icon.
struct TextRun {
    std::u32string characters;
    /// None for the colour of the text as a whole.
    std::optional<Color> color;
    bool isBold = false;
    bool isUnderlined = false;
    /// The id of the link that it belongs to.
    std::optional<std::string> link;
    /// The icon's index; the characters are then a single placeholder.
    std::optional<size_t> icon;
    bool tintsIcon = false;
};

/// Cuts text into runs at `<b>`, `<u>`, `<color=red>` or `<color=#RRGGBBAA>`, `<link="id">`, their closing tags, and
/// `<sprite=0>` or `<sprite=0, tint=1>`. Anything else in angle brackets stays text; a stray closing tag is dropped.
std::vector<TextRun> ParseMarkup(std::string_view text);

} // namespace engine
