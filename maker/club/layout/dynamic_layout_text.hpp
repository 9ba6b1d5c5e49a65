#pragma once

#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// What the layout sets on a `DynamicLayoutText`.
struct DynamicLayoutTextOptions {
    /// The plain label rather than the rich one.
    bool regularText = true;
    float maxWidth = 650;
    float minHeight = 65;
    engine::Vec2 padding{0, 0};
};

/// A box that fits its label: one line high for a short text, and growing downwards from `maxWidth` on.
class DynamicLayoutText final : public engine::ui::WithRect<>, public DynamicLayoutTextOptions {
public:
    using Options = DynamicLayoutTextOptions;

    /// The label's width follows the box's. One kind of label serves both plain and rich text, so both labels may be
    /// the same.
    DynamicLayoutText(engine::ui::Text& text, const Options& options) : DynamicLayoutText(text, text, options) {}
    DynamicLayoutText(engine::ui::Text& text, engine::ui::Text& tmproText, const Options& options)
        : DynamicLayoutTextOptions(options), text(text), tmproText(tmproText) {}

    const std::string& MessageText() const { return Label().GetText(); }
    engine::ui::RectTransform& RectTransform() const { return rectTransform; }
    engine::ui::Text& Text() const { return text; }
    engine::ui::Text& TmproText() const { return tmproText; }
    void SetText(std::string_view message);
    /// Added to the label's size; it takes effect with the next text.
    void SetPadding(engine::Vec2 value) { padding = value; }
    engine::Color GetColor() const { return Label().GetColor(); }
    void SetColor(engine::Color color) { Label().SetColor(color); }
    engine::Vec2 GetPreferredSizeDelta() const;

    /// Once more after a new text, when the label has measured it in its frame.
    void OnUpdate() override;

private:
    /// The one that `regularText` chooses.
    engine::ui::Text& Label() const { return regularText ? text : tmproText; }
    void UpdateLayout();

    engine::ui::RectTransform& rectTransform{GetRect()};
    engine::ui::Text& text;
    engine::ui::Text& tmproText;
    bool sizeUpdated = false;
};

} // namespace quillora::subscription
