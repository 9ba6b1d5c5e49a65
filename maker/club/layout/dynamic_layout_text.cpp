/*
 * Fits the box to its label at once in `SetText`, and once more in the next `OnUpdate`.
 */
#include "maker/club/layout/dynamic_layout_text.hpp"

namespace quillora::subscription {

void DynamicLayoutText::SetText(std::string_view message) {
    Label().SetText(message);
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
    const float width = Label().PreferredWidth() + padding.x;
    // With the default options, a label 300 wide gives a box of 300 by 65, while one of 700 is
    // held at 650 and takes its wrapped height.
    if (width >= maxWidth) {
        return {maxWidth, Label().PreferredHeight() + padding.y};
    }
    return {width, minHeight + padding.y};
}

void DynamicLayoutText::UpdateLayout() {
    // The first pass settles the width, from which the wrapped height follows.
    for (int pass = 0; pass < 2; ++pass) {
        rectTransform.SetSizeDelta(GetPreferredSizeDelta());
        engine::ui::Layout::Rebuild(rectTransform);
    }
}

} // namespace quillora::subscription
