#include "maker/base/debug/performance/quill_dragable_ui.hpp"

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::debug {

QuillDragableUI::QuillDragableUI(engine::ui::Button& expandCollapseButton)
    : expandCollapseButton(expandCollapseButton), expandCollapseButtonText(*expandCollapseButton.Label()) {
    expandCollapseButtonText.SetText(EXPAND_TEXT);
    expandCollapseButton.Clicked.Subscribe(this, &QuillDragableUI::ExpandCollapse);
}

engine::ui::RectTransform& QuillDragableUI::GetRect() const {
    return *GetNode().Get<engine::ui::RectTransform>();
}

void QuillDragableUI::ExpandCollapse() {
    _expanded = !_expanded;
    expandCollapseButtonText.SetText(_expanded ? COLLAPSE_TEXT : EXPAND_TEXT);
    if (_expanded) {
        OnExpand();
    } else {
        OnCollapse();
    }
    engine::ui::Layout::Rebuild(GetRect());
    Resize();
}

void QuillDragableUI::Resize() {
    float height = RESIZE_PADDING;
    for (const engine::Node* child : GetNode().Children()) {
        if (const auto* rect = child->Get<engine::ui::RectTransform>()) {
            height += rect->Height();
        }
    }
    GetRect().SetHeight(height);
}

void QuillDragableUI::OnBeginDrag(const engine::ui::PointerEvent& event) {
    position = engine::Vec3(event.position, 0);
    _offset = GetNode().Position() - position;
}

void QuillDragableUI::OnDrag(const engine::ui::PointerEvent& event) {
    position = engine::Vec3(event.position, 0);
    GetNode().SetPosition(position + _offset);
}

} // namespace quillora::debug
