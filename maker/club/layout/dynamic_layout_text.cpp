#include "maker/club/layout/dynamic_layout_text.hpp"

namespace quillora::subscription {

void DynamicLayoutText::SetText(std::string_view message) {
    text.SetText(message);
    sizeUpdated = false;
    UpdateLayout();
}

void DynamicLayoutText::OnUpdate() {
    if (!sizeUpdated) {
        UpdateLayout();
        sizeUpdated = true;
    }
}

engine::Vec2 DynamicLayoutText::GetPreferredSizeDelta() const {
    const float width = text.PreferredWidth() + padding.x;
    if (width >= maxWidth) {
        return {maxWidth, text.PreferredHeight() + padding.y};
    }
    return {width, minHeight + padding.y};
}

void DynamicLayoutText::UpdateLayout() {
    // The first pass settles the width, from which the wrapped height follows.
    for (int pass = 0; pass < 2; ++pass) {
        GetRect().SetSizeDelta(GetPreferredSizeDelta());
        engine::ui::Layout::Rebuild(GetRect());
    }
}

} // namespace quillora::subscription
