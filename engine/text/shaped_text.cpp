/*
 * Text is parsed into runs, and each run is shaped in stretches that share a font, giving one row
 * of glyphs for the whole text. A glyph remembers its run and the index of its character in the
 * whole text, which is what links, colours and carets are looked up by. Line breaking only adds up
 * advances in ems, so it can be repeated for other widths without shaping again.
 */
#include "engine/text/shaped_text.hpp"

#include "engine/core/strings.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr float TAB_WIDTH = 1.2f;
constexpr float ICON_GAP = 0.25f;
/// Keeps a text that was given exactly its preferred width from wrapping on a rounding error.
constexpr float WIDTH_TOLERANCE = 0.002f;

// Covers control characters too. A no-break space is not blank and so allows no break.
bool IsBlank(char32_t character) {
    return character <= U' ';
}

bool MayBreakAfter(char32_t character) {
    return IsBlank(character) || character == U'-';
}

// Null marks control characters, which get a glyph without a picture.
Font* FontOf(char32_t character, FontWeight weight) {
    return character < U' ' ? nullptr : &Font::For(character, weight);
}

// An unknown index or an icon without height gets no advance, and drawing relies on that to skip
// it. An icon of 32 by 16 takes 0.9 * 2 + 0.25 = 2.05 ems.
float IconAdvance(size_t icon, const TextStyle& style) {
    const Vec2 size = icon < style.icons.size() ? style.icons[icon].Size() : Vec2{0};
    return size.y > 0 ? ShapedText::ICON_HEIGHT * size.x / size.y + ICON_GAP : 0;
}

/// Appends the glyphs of a run, whose first character is the text's number `first`.
void ShapeRun(ShapedText& text, size_t runIndex, size_t first, const TextStyle& style) {
    const TextRun& run = text.runs[runIndex];
    const std::u32string_view characters = run.characters;
    if (run.icon) {
        text.glyphs.push_back(
            {{.character = first, .advance = IconAdvance(*run.icon, style)}, characters[0], nullptr, runIndex});
        return;
    }
    const FontWeight weight = run.isBold ? FontWeight::Bold : style.weight;
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        Font* font = FontOf(characters[begin], weight);
        end = begin + 1;
        if (!font) {
            const float advance = characters[begin] == U'\t' ? TAB_WIDTH : 0;
            // Control characters keep a glyph so that BreakLines can see line feeds and carets can
            // stand beside them.
            text.glyphs.push_back(
                {{.character = first + begin, .advance = advance}, characters[begin], font, runIndex});
            continue;
        }
        while (end < characters.size() && FontOf(characters[end], weight) == font) {
            ++end;
        }
        for (ShapedGlyph shape : font->Shape(characters.substr(begin, end - begin))) {
            // Shaping counts from the start of the stretch, so the character is read before the
            // index is rebased. With `first` 10, `begin` 3 and a cluster of 2, it reads character
            // 5 of the run and stores 15.
            const char32_t character = characters[begin + shape.character];
            shape.character += first + begin;
            text.glyphs.push_back({shape, character, font, runIndex});
        }
    }
}

} // namespace

ShapedText ShapedText::Shape(std::string_view text, const TextStyle& style) {
    ShapedText shaped;
    if (style.isRich) {
        shaped.runs = ParseMarkup(text);
    } else {
        shaped.runs.emplace_back().characters = DecodeUtf8(text);
    }
    // `first` grows by the size of the run just shaped, and `run` moves on within the same
    // expression.
    for (size_t run = 0, first = 0; run < shaped.runs.size(); first += shaped.runs[run++].characters.size()) {
        ShapeRun(shaped, run, first, style);
    }
    return shaped;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float width) const {
    std::vector<Line> lines;
    Line line;
    // The line as it would be if it ended at the last place where it may.
    Line fallback;
    float pen = 0;
    while (line.end < glyphs.size()) {
        const Glyph& glyph = glyphs[line.end];
        pen += glyph.shape.advance;
        // Blanks may hang over the edge. The last condition lets every line take at least one
        // glyph, without which a very narrow width would loop forever.
        const bool overflows = !IsBlank(glyph.character) && pen > width + WIDTH_TOLERANCE && line.end > line.begin;
        if (!overflows) {
            ++line.end;
            line.width = IsBlank(glyph.character) ? line.width : pen;
            // A copy of the whole line, so its width at that place is kept too. At a width of 3
            // with advances of 1, "ab cd" saves "ab " with width 2, overflows at the c and goes on
            // from there.
            fallback = MayBreakAfter(glyph.character) ? line : fallback;
        }
        if (overflows || glyph.character == U'\n') {
            // A fallback that ends at or before this line's start is left from an earlier line, so
            // the word is cut here instead. Glyphs after the break are measured again.
            lines.push_back(fallback.end > line.begin ? fallback : line);
            line = {.begin = lines.back().end, .end = lines.back().end};
            pen = 0;
        }
    }
    // A final line feed opens no further line, and an empty text has none at all.
    if (line.end > line.begin) {
        lines.push_back(line);
    }
    return lines;
}

float ShapedText::LongestWord() const {
    float longest = 0;
    float word = 0;
    for (const Glyph& glyph : glyphs) {
        // A hyphen counts towards the word that it ends.
        word += IsBlank(glyph.character) ? 0 : glyph.shape.advance;
        longest = std::max(longest, word);
        word = MayBreakAfter(glyph.character) ? 0 : word;
    }
    return longest;
}

} // namespace engine
