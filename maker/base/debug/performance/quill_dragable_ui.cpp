/*
 * Moves a panel with the finger and folds it at its button. A click flips the state, lets the
 * derived class show or hide its content, and then fits the panel to the new heights of its
 * children.
 */
#include "maker/base/debug/performance/quill_dragable_ui.hpp"

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::debug {

QuillDragableUI::QuillDragableUI(engine::ui::Button& expandCollapseButton)
    : rectTransform(GetNode().GetOrAdd<engine::ui::RectTransform>()), expandCollapseButton(expandCollapseButton),
      expandCollapseButtonText(*expandCollapseButton.Label()) {
    expandCollapseButtonText.SetText(EXPAND_TEXT);
    expandCollapseButton.Clicked.Subscribe(this, &QuillDragableUI::ExpandCollapse);
}

void QuillDragableUI::ExpandCollapse() {
    expanded = !expanded;
    expandCollapseButtonText.SetText(expanded ? COLLAPSE_TEXT : EXPAND_TEXT);
    if (expanded) {
        OnExpand();
    } else {
        OnCollapse();
    }
    // The layout is rebuilt before Resize adds up the children's heights.
    engine::ui::Layout::Rebuild(rectTransform);
    Resize();
}

void QuillDragableUI::Resize() {
    float height = RESIZE_PADDING;
    for (const engine::Node* child : GetNode().Children()) {
        if (const auto* rect = child->Get<engine::ui::RectTransform>()) {
            height += rect->Height();
        }
    }
    rectTransform.SetHeight(height);
}

void QuillDragableUI::OnBeginDrag(const engine::ui::PointerEvent& event) {
    position = engine::Vec3(event.position, 0);
    // Keeps the grip: a finger at (100, 100) on a panel at (80, 90) gives (-20, -10), which OnDrag
    // adds to each new position.
    offset = GetNode().Position() - position;
}

void QuillDragableUI::OnDrag(const engine::ui::PointerEvent& event) {
    position = engine::Vec3(event.position, 0);
    GetNode().SetPosition(position + offset);
}

} // namespace quillora::debug
