#pragma once

#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// What the layout sets on a `DynamicLayoutText`.
struct DynamicLayoutTextOptions {
    float maxWidth = 650;
    float minHeight = 65;
    engine::Vec2 padding{0, 0};
};

/// A box that fits its label: one line high for a short text, and growing downwards from `maxWidth` on.
class DynamicLayoutText final : public engine::ui::WithRect<>, public DynamicLayoutTextOptions {
public:
    using Options = DynamicLayoutTextOptions;

    /// The label's width follows the box's.
    DynamicLayoutText(engine::ui::Text& text, const Options& options) : DynamicLayoutTextOptions(options), text(text) {}

    const std::string& MessageText() const { return text.GetText(); }
    engine::ui::RectTransform& RectTransform() const { return GetRect(); }
    /// The label; one kind of label serves both plain and rich text.
    engine::ui::Text& Text() const { return text; }
    void SetText(std::string_view message);
    /// Added to the label's size; it takes effect with the next text.
    void SetPadding(engine::Vec2 value) { padding = value; }
    engine::Color GetColor() const { return text.GetColor(); }
    void SetColor(engine::Color color) { text.SetColor(color); }
    engine::Vec2 GetPreferredSizeDelta() const;

    /// Once more after a new text, when the label has measured it in its frame.
    void OnUpdate() override;

private:
    void UpdateLayout();

    engine::ui::Text& text;
    bool sizeUpdated = false;
};

} // namespace quillora::subscription
