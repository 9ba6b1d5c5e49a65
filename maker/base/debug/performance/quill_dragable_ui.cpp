#include "maker/base/debug/performance/quill_dragable_ui.hpp"

#include "engine/ui/graphics/text.hpp"

namespace quillora::debug {
namespace {

constexpr std::string_view EXPAND_TEXT = "Expand";
constexpr std::string_view COLLAPSE_TEXT = "Collapse";

} // namespace

QuillDragableUI::QuillDragableUI(engine::ui::Button& expandCollapseButton) : _button(expandCollapseButton) {
    _button.Label()->SetText(EXPAND_TEXT);
    _button.Clicked.Subscribe(this, &QuillDragableUI::ExpandCollapse);
}

void QuillDragableUI::ExpandCollapse() {
    _expanded = !_expanded;
    _button.Label()->SetText(_expanded ? COLLAPSE_TEXT : EXPAND_TEXT);
    if (_expanded) {
        OnExpand();
    } else {
        OnCollapse();
    }
}

void QuillDragableUI::OnBeginDrag(const engine::ui::PointerEvent& event) {
    _offset = GetNode().Position() - engine::Vec3(event.position, 0);
}

void QuillDragableUI::OnDrag(const engine::ui::PointerEvent& event) {
    GetNode().SetPosition(engine::Vec3(event.position, 0) + _offset);
}

} // namespace quillora::debug
