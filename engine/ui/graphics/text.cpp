/*
 * Keeps a text block in step with its node's rectangle and marks the layout dirty when text or
 * style changes. Drawing, bounds, links and the preferred height go through Block, which sets the
 * box first.
 */
#include "engine/ui/graphics/text.hpp"

#include "engine/ui/screen_space.hpp"

namespace engine::ui {

Text::Text(std::string text, TextStyle style) {
    _block.SetText(std::move(text));
    _block.SetStyle(std::move(style));
    SetBlocksTouches(false);
}

void Text::SetText(std::string_view text) {
    if (text != GetText()) {
        _block.SetText(std::string(text));
        Layout::MarkDirty(GetRect());
    }
}

void Text::SetStyle(TextStyle style) {
    _block.SetStyle(std::move(style));
    Layout::MarkDirty(GetRect());
}

template <class T>
void Text::Restyle(T TextStyle::*field, T value) {
    TextStyle style = Style();
    style.*field = value;
    SetStyle(std::move(style));
}

void Text::SetFontSize(float size) {
    Restyle(&TextStyle::fontSize, size);
}

void Text::SetAlignment(Anchor alignment) {
    Restyle(&TextStyle::alignment, alignment.pivot);
}

void Text::SetOutline(TextOutline outline) {
    Restyle(&TextStyle::outline, outline);
}

void Text::SetArc(float degrees) {
    Restyle(&TextStyle::arcDegrees, degrees);
}

std::optional<std::string> Text::LinkAt(Vec2 screen) const {
    const auto local = ScreenToLocal(GetNode(), screen);
    return local ? Block().LinkAt(*local) : std::nullopt;
}

const TextBlock& Text::Block() const {
    const Rect box = GetRect().LocalRect();
    // Set anew at each call, since the rectangle can change without telling the text. This is why
    // the block is mutable.
    _block.SetBox(box.Min(), box.Max());
    return _block;
}

void Text::Emit(DrawList& list) {
    if (Alpha() > 0) {
        Block().Draw(list, *this);
    }
}

} // namespace engine::ui
