#pragma once

#include "engine/render/bounds.hpp"
#include "engine/text/shaped_text.hpp"

namespace engine {

class DrawList;
class Renderer;

/// A styled text in a box: measures, lays out and draws it, and keeps each result until something changes.
/// Text that does not fit overflows the box; it is never cut off.
class TextBlock {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);
    void SetBox(Vec2 min, Vec2 max);

    /// The width that needs no wrapping, at the full font size.
    float PreferredWidth() const;
    /// The height at the box's width and the full font size.
    float PreferredHeight() const;
    /// The font size after shrinking to fit.
    float FittedFontSize() const { return GetLayout().fontSize; }
    Bounds GetBounds() const { return GetLayout().bounds; }
    /// The text as it reads, without its tags.
    std::string PlainText() const;

    /// The id of the link at a point.
    std::optional<std::string> LinkAt(Vec2 point) const;
    /// For a single line: where the caret stands before a character, and the caret place that is nearest to an x.
    float CaretX(size_t character) const;
    size_t CaretNear(float x) const;

    /// Draws in the renderer's colour. Its alpha also fades the outline and coloured runs.
    void Draw(DrawList& list, const Renderer& look) const;

private:
    struct Layout {
        float fontSize = 0;
        /// Each glyph's pen on its baseline, before bending.
        std::vector<Vec2> pens;
        /// The bend's radius, 0 for none, and the point of the text that stays in place.
        float radius = 0;
        Vec2 apex{0};
        Bounds bounds;
    };

    class Painter;

    const ShapedText& Shaped() const;
    const Layout& GetLayout() const;
    std::vector<ShapedText::Line> LinesAt(float fontSize) const;
    float HeightOf(size_t lineCount, float fontSize) const;
    bool Fits(float fontSize) const;
    float FitFontSize() const;

    std::string _text;
    TextStyle _style;
    Vec2 _min{0};
    Vec2 _max{0};
    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<Layout> _layout;
    mutable std::optional<float> _preferredWidth;
    mutable std::optional<float> _preferredHeight;
};

} // namespace engine
