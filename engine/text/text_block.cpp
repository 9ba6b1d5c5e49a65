/*
 * Work is done on demand in steps: the text is shaped, a font size is fitted to the box, and lines
 * are laid out into one pen position per glyph. Each result is cached until a setter drops it, and
 * drawing, link lookup and caret placement all read the same layout. Shaping is in ems and
 * independent of the box, so moving or resizing repeats only the layout. The painter turns pens
 * and glyph pictures into quads, bending them onto an arc if the style asks for one.
 */
#include "engine/text/text_block.hpp"

#include "engine/core/strings.hpp"
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// In ems. The baseline is placed so that capitals and digits sit in the middle of their line.
constexpr float LINE_HEIGHT = 1.25f;
constexpr float CAP_HEIGHT = 0.7f;
// From the top of a line to its baseline: 0.975 ems. That leaves 0.275 above the capitals and
// 0.275 below the baseline.
constexpr float ASCENT = (LINE_HEIGHT + CAP_HEIGHT) / 2;
constexpr float UNDERLINE_TOP = -0.12f;
constexpr float UNDERLINE_BOTTOM = -0.19f;
/// How much `<b>` fattens a text that is bold already.
constexpr float EXTRA_WEIGHT = 0.02f;

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
// Each step halves the range, so sizes between 10 and 40 are settled to within 30 / 128, about a
// quarter of a unit.
constexpr int FITTING_STEPS = 7;
/// Nearer to the rim of its field, an outline would show the corners of the glyph's quad.
constexpr float LOWEST_THRESHOLD = 0.04f;

float WidestOf(const std::vector<ShapedText::Line>& lines) {
    // The maximum of an empty range is undefined, and an empty text has no lines.
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &ShapedText::Line::width).width;
}

GlyphEdge FattenedBy(float ems) {
    // The edge lies at 0.5 and the field falls to 0 over SPREAD ems. Widening by 0.02 ems gives
    // 0.5 - 0.02 / 0.4375, about 0.454. Beyond roughly 0.2 ems the limit holds and nothing gets
    // wider.
    return {.threshold = std::max(0.5f - ems / (2 * Font::SPREAD), LOWEST_THRESHOLD)};
}

} // namespace

/// Turns the glyphs of a laid-out block into quads.
class TextBlock::Painter {
public:
    // Keeps references into the block's caches, so the block must not be changed while a painter
    // is in use.
    Painter(const TextBlock& block, DrawList& list)
        : _style(block._style), _shaped(block.Shaped()), _layout(block.GetLayout()), _list(list) {}

    /// Draws the letters `fatter` ems wider all round, each run in the colour that `colorOf` gives it.
    void DrawLetters(float fatter, const auto& colorOf) {
        for (size_t index = 0; index < _shaped.glyphs.size(); ++index) {
            const ShapedText::Glyph& glyph = _shaped.glyphs[index];
            const GlyphPicture picture = glyph.font ? glyph.font->Picture(glyph.shape.id) : GlyphPicture{};
            if (picture.texture) {
                const TextRun& run = _shaped.runs[glyph.run];
                // In a medium text `<b>` already switches to the bold face. In a bold text the
                // face is the same, so only the extra weight sets the run apart.
                const float weight = run.isBold && _style.weight == FontWeight::Bold ? EXTRA_WEIGHT : 0;
                _list.AddGlyphs(*picture.texture, Quad(index, picture, colorOf(run)), FattenedBy(fatter + weight));
            }
        }
    }

    void DrawIconsAndUnderlines(Color textColor) {
        for (size_t index = 0; index < _shaped.glyphs.size(); ++index) {
            const ShapedText::Glyph& glyph = _shaped.glyphs[index];
            const TextRun& run = _shaped.runs[glyph.run];
            const Color color = run.color.value_or(textColor);
            // A positive advance also proves that the index is within `_style.icons`, which the
            // next line does not check.
            if (run.icon && glyph.shape.advance > 0) {
                DrawIcon(index, _style.icons[*run.icon], run.tintsIcon ? color : Color{1, 1, 1, 1});
            } else if (run.isUnderlined) {
                // Each glyph brings a piece as long as its advance, so the pieces join into one
                // line across spaces and also follow an arc.
                const GlyphPicture line{.min = {0, UNDERLINE_BOTTOM}, .max = {glyph.shape.advance, UNDERLINE_TOP}};
                _list.AddQuads(nullptr, Quad(index, line, color));
            }
        }
    }

private:
    void DrawIcon(size_t index, const Sprite& icon, Color color) {
        const Vec2 size = icon.Size() * (ShapedText::ICON_HEIGHT / icon.Size().y);
        // Centres the icon on the capitals: (0.7 - 0.9) / 2 puts its foot 0.1 ems below the
        // baseline and its top at 0.8.
        const Vec2 min{0, (CAP_HEIGHT - size.y) / 2};
        const GlyphPicture picture{icon.GetTexture(), min, min + size, icon.UvAt({0, 0}), icon.UvAt({1, 1})};
        _list.AddQuads(picture.texture, Quad(index, picture, color));
    }

    /// On an arc a glyph is turned as a whole about the middle of its baseline, so that it keeps its shape.
    std::array<Vertex, 4> Quad(size_t index, const GlyphPicture& picture, Color color) const {
        const ShapedGlyph& shape = _shaped.glyphs[index].shape;
        const Vec2 middle{shape.advance / 2, 0};
        // The middle of the glyph's baseline, the point it is turned about.
        Vec2 origin = _layout.pens[index] + middle * _layout.fontSize;
        Vec2 up{0, 1};
        if (_layout.radius != 0) {
            const Vec2 fromApex = origin - _layout.apex;
            // Distance along the straight baseline becomes arc length, so dividing by the radius
            // gives the angle in radians. A negative radius bends the text the other way.
            up = {std::sin(fromApex.x / _layout.radius), std::cos(fromApex.x / _layout.radius)};
            // The circle's centre lies one radius below the apex. With a radius of 100, a glyph 50
            // to the right turns by 0.5 and lands at about (47.9, -12.2) from the apex.
            origin = _layout.apex + up * (_layout.radius + fromApex.y) - Vec2{0, _layout.radius};
        }
        const auto corner = [&](Vec2 side) {
            const Vec2 local = (glm::mix(picture.min, picture.max, side) + shape.offset - middle) * _layout.fontSize;
            // The first vector is `up` turned to the right, which is (1, 0) for straight text.
            const Vec2 position = origin + Vec2{up.y, -up.x} * local.x + up * local.y;
            return Vertex{Vec3(position, 0), glm::mix(picture.uvMin, picture.uvMax, side), color};
        };
        // Bottom left, top left, top right, bottom right.
        return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    }

    const TextStyle& _style;
    const ShapedText& _shaped;
    const Layout& _layout;
    DrawList& _list;
};

void TextBlock::SetText(std::string text) {
    _text = std::move(text);
    _shaped.reset();
    _layout.reset();
    _preferredWidth = _preferredHeight = std::nullopt;
}

void TextBlock::SetStyle(TextStyle style) {
    _style = std::move(style);
    // A style affects shaping as well as size, so every cache has to go. The text is moved into
    // the parameter first and then back, so it survives.
    SetText(std::move(_text));
}

void TextBlock::SetBox(Vec2 min, Vec2 max) {
    if (min == _min && max == _max) {
        return;
    }
    // The preferred height depends on the width through wrapping, but not on the position. The
    // preferred width ignores the box and stays.
    if (max.x - min.x != _max.x - _min.x) {
        _preferredHeight.reset();
    }
    _min = min;
    _max = max;
    // Pens are absolute positions, so even a mere move needs a new layout.
    _layout.reset();
}

float TextBlock::PreferredWidth() const {
    if (!_preferredWidth) {
        // Without a width limit only line feeds break. This uses the style's size, not the fitted
        // one.
        _preferredWidth = WidestOf(Shaped().BreakLines(UNLIMITED)) * _style.fontSize;
    }
    return *_preferredWidth;
}

float TextBlock::PreferredHeight() const {
    if (!_preferredHeight) {
        // Wraps at the box's present width, so the box has to be set first for the answer to match
        // it.
        _preferredHeight = HeightOf(LinesAt(_style.fontSize).size(), _style.fontSize);
    }
    return *_preferredHeight;
}

std::string TextBlock::PlainText() const {
    std::string text;
    for (const TextRun& run : Shaped().runs) {
        text += run.icon ? "" : EncodeUtf8(run.characters);
    }
    return text;
}

std::optional<std::string> TextBlock::LinkAt(Vec2 point) const {
    const Layout& layout = GetLayout();
    for (size_t index = 0; index < layout.pens.size(); ++index) {
        const ShapedText::Glyph& glyph = Shaped().glyphs[index];
        const Vec2 ems = (point - layout.pens[index]) / layout.fontSize;
        // A glyph's cell runs from its pen to the next and over the full line height. One edge of
        // each pair is excluded, so adjoining cells share no point.
        if (ems.x >= 0 && ems.x < glyph.shape.advance && ems.y <= ASCENT && ems.y > ASCENT - LINE_HEIGHT) {
            // The first cell hit decides, even if its run has no link.
            return Shaped().runs[glyph.run].link;
        }
    }
    return std::nullopt;
}

float TextBlock::CaretX(size_t character) const {
    const Layout& layout = GetLayout();
    const auto& glyphs = Shaped().glyphs;
    if (glyphs.empty()) {
        // An empty text shows its caret where the alignment would put the first letter.
        return glm::mix(_min.x, _max.x, _style.alignment.x);
    }
    // The binary search needs ascending character indices, which left to right shaping provides.
    // If glyphs show characters 0, 1 and 3, asking for 2 gives the pen of 3.
    const auto next =
        std::ranges::lower_bound(glyphs, character, {}, [](auto& glyph) { return glyph.shape.character; });
    return next == glyphs.end() ? layout.pens.back().x + glyphs.back().shape.advance * layout.fontSize
                                : layout.pens[static_cast<size_t>(next - glyphs.begin())].x;
}

size_t TextBlock::CaretNear(float x) const {
    const Layout& layout = GetLayout();
    for (size_t index = 0; index < layout.pens.size(); ++index) {
        const ShapedGlyph& shape = Shaped().glyphs[index].shape;
        // The left half of a glyph puts the caret before it, the right half leaves it to the next.
        // With a pen at 10 and a width of 8, 13 is before and 15 is after. Lines are not told
        // apart, as only x is compared.
        if (x < layout.pens[index].x + shape.advance * layout.fontSize / 2) {
            return shape.character;
        }
    }
    // Counts characters and not bytes, as glyphs do.
    return DecodeUtf8(PlainText()).size();
}

void TextBlock::Draw(DrawList& list, const Renderer& look) const {
    Color color = look.GetColor();
    // The alpha moves into the paint and the colour becomes opaque, so it is not applied twice and
    // runs with a colour of their own fade as well.
    list.SetPaint({.tint = {1, 1, 1, std::exchange(color.a, 1.f)}, .overlay = look.OverlayColor()});
    Painter painter(*this, list);
    // All outlines go first, or each would cover the letter before it.
    if (_style.outline.width > 0) {
        // It fades sooner than the letters, through which it would show.
        const Color outline = _style.outline.color.WithAlpha(_style.outline.color.a * look.Alpha() * list.Alpha());
        // Dividing by the style's size gives ems, so an outline shrinks along with a text that is
        // fitted to its box.
        painter.DrawLetters(_style.outline.width / _style.fontSize, [&](const TextRun&) { return outline; });
    }
    painter.DrawLetters(0, [&](const TextRun& run) { return run.color.value_or(color); });
    // Comes after the letters, so icons and underlines lie over them.
    painter.DrawIconsAndUnderlines(color);
}

const ShapedText& TextBlock::Shaped() const {
    if (!_shaped) {
        _shaped = ShapedText::Shape(_text, _style);
    }
    return *_shaped;
}

const TextBlock::Layout& TextBlock::GetLayout() const {
    if (_layout) {
        return *_layout;
    }
    const ShapedText& shaped = Shaped();
    // The cache counts as filled from here on, so nothing called below may use GetLayout.
    // FitFontSize and LinesAt need only the shaped text and the box.
    Layout& layout = _layout.emplace(Layout{});
    const float em = layout.fontSize = FitFontSize();
    const auto lines = LinesAt(em);
    const Vec2 size{WidestOf(lines) * em, HeightOf(lines.size(), em)};
    // An alignment of 0 is left or bottom, 1 is right or top. A block 60 wide, centred in a box
    // from 0 to 100, starts at 20. One that is too large sticks out by the same rule.
    const Vec2 corner = glm::mix(_min, _max - size, _style.alignment);

    layout.pens.reserve(shaped.glyphs.size());
    Vec2 pen{0, corner.y + size.y - ASCENT * em};
    for (const ShapedText::Line& line : lines) {
        // Line widths leave out trailing blanks, so those do not push centred or right-aligned
        // lines aside.
        pen.x = corner.x + (size.x - line.width * em) * _style.alignment.x;
        for (size_t index = line.begin; index < line.end; ++index) {
            // Lines cover the glyphs in order and without gaps, so pens and glyphs share their
            // indices. Quad, LinkAt and the caret methods depend on this.
            layout.pens.push_back(pen);
            pen.x += shaped.glyphs[index].shape.advance * em;
        }
        // Must use the same step as HeightOf, or the block would not fill the height it was
        // aligned with.
        pen.y -= LINE_HEIGHT * _style.lineSpacing * em;
    }

    layout.apex = corner + size / 2.f;
    // Arc length divided by angle: a block 314 wide over 180 degrees has a radius of about 100.
    // Zero stands for straight text.
    layout.radius = _style.arcDegrees != 0 ? size.x / Radians(_style.arcDegrees) : 0;
    // Quads reach past the letters by the spread of the field. On an arc, glyphs also leave the
    // straight box, so half its width is added on every side.
    const Vec2 margin{Font::SPREAD * em + (layout.radius != 0 ? size.x / 2 : 0)};
    layout.bounds = {Vec3(corner - margin, 0), Vec3(corner + size + margin, 0)};
    return layout;
}

std::vector<ShapedText::Line> TextBlock::LinesAt(float fontSize) const {
    const float width = _max.x - _min.x;
    // Lines are broken in ems, so the width is divided by the font size. A box without width does
    // not wrap.
    return Shaped().BreakLines(_style.wraps && width > 0 ? width / fontSize : UNLIMITED);
}

float TextBlock::HeightOf(size_t lineCount, float fontSize) const {
    // No lines count as one, which gives an empty text the height of a line and keeps the unsigned
    // subtraction from wrapping round. Three lines at size 20 with a spacing of 1.2 take 25 * (1 +
    // 2.4) = 85.
    const float furtherLines = static_cast<float>(std::max<size_t>(lineCount, 1) - 1);
    return LINE_HEIGHT * fontSize * (1 + furtherLines * _style.lineSpacing);
}

bool TextBlock::Fits(float fontSize) const {
    // The small allowance keeps a text in a box of exactly its preferred size from shrinking
    // through rounding.
    const Vec2 room = (_max - _min) * 1.001f;
    const auto lines = LinesAt(fontSize);
    // Wrapping cuts a word that is too long, so the lines alone would seem to fit. The longest
    // word is checked to prefer a smaller size over a cut.
    return std::max(WidestOf(lines), Shaped().LongestWord()) * fontSize <= room.x &&
           HeightOf(lines.size(), fontSize) <= room.y;
}

float TextBlock::FitFontSize() const {
    float fitting = _style.minFontSize;
    float tooLarge = _style.fontSize;
    // A minimum of 0 or less turns fitting off, and the full size is tried first because it needs
    // no search.
    if (fitting <= 0 || fitting >= tooLarge || Fits(tooLarge)) {
        return _style.fontSize;
    }
    // `tooLarge` has always failed the test, while `fitting` has passed it or is still the
    // minimum. Between 10 and 40 the first try is 25, and if that fits the next is 32.5.
    for (int step = 0; step < FITTING_STEPS; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(middle) ? fitting : tooLarge) = middle;
    }
    // This may be the minimum itself, which is never tested, so the text can still exceed its box.
    return fitting;
}

} // namespace engine
