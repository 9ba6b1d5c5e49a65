#pragma once

#include "engine/text/markup.hpp"
#include "engine/text/text_style.hpp"

namespace engine {

/// A text as a row of glyphs, measured in ems: shaped once, it can be broken into lines at any size and width.
struct ShapedText {
    struct Glyph {
        ShapedGlyph shape;
        char32_t character = 0;
        /// None for an icon or a control character.
        Font* font = nullptr;
        size_t run = 0;
    };

    /// The glyphs from `begin` up to `end`. Its width leaves out the spaces at its end.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    static constexpr float ICON_HEIGHT = 0.9f;

    static ShapedText Shape(std::string_view text, const TextStyle& style);

    /// Breaks at line feeds and, to keep within `width`, after spaces and hyphens; a word that is too long is cut.
    std::vector<Line> BreakLines(float width) const;
    float LongestWord() const;

    std::vector<TextRun> runs;
    std::vector<Glyph> glyphs;
};

} // namespace engine
