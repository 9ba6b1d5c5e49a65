#pragma once

#include "engine/text/text_block.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "engine/ui/layout/layout.hpp"

namespace engine::ui {

/// A label. Its colour is that of the letters; its alpha fades the outline too. Touches pass through it by default.
class Text final : public Graphic, public ContentSize {
public:
    explicit Text(std::string text = {}, TextStyle style = {});

    const std::string& GetText() const { return _block.Text(); }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(TextStyle style);
    void SetFontSize(float size);
    void SetAlignment(Anchor alignment);
    void SetOutline(TextOutline outline);
    void SetArc(float degrees);

    /// The width that needs no wrapping, and the height at the rectangle's present width.
    float PreferredWidth() const { return _block.PreferredWidth(); }
    float PreferredHeight() const { return Block().PreferredHeight(); }
    float PreferredSize(Axis axis) const override { return axis == Horizontal ? PreferredWidth() : PreferredHeight(); }

    /// The id of the `<link="id">` under a screen point. To hear of clicks, let the text block touches and put a
    /// `ClickHandler` on its node.
    std::optional<std::string> LinkAt(Vec2 screen) const;
    /// The text as laid out in the rectangle.
    const TextBlock& Block() const;

    std::optional<Bounds> LocalBounds() const override { return Block().GetBounds(); }

private:
    void Emit(DrawList& list) override;
    template <class T>
    void Restyle(T TextStyle::*field, T value);

    mutable TextBlock _block;
};

} // namespace engine::ui
