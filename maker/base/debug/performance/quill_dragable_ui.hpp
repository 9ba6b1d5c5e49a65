#pragma once

#include "engine/ui/widgets/button.hpp"

namespace quillora::debug {

/// A panel on an overlay canvas that follows a finger, and folds at a button. It starts collapsed.
class QuillDragableUI : public engine::Component, public engine::ui::DragHandler {
public:
    /// Below and above the rows.
    static constexpr float RESIZE_PADDING = 50;
    static constexpr std::string_view EXPAND_TEXT = "Expand";
    static constexpr std::string_view COLLAPSE_TEXT = "Collapse";

    /// Where the finger was last, on the canvas.
    engine::Vec3 position{0};

    explicit QuillDragableUI(engine::ui::Button& expandCollapseButton);

    void ExpandCollapse();
    /// Just tall enough for its rows; the width stays.
    void Resize();

    void OnBeginDrag(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;

protected:
    virtual void OnExpand() {}
    virtual void OnCollapse() {}

private:
    /// The panel's own rectangle.
    engine::ui::RectTransform& rectTransform;
    engine::ui::Button& expandCollapseButton;
    /// The button's caption.
    engine::ui::Text& expandCollapseButtonText;
    /// From the finger to the panel.
    engine::Vec3 offset{0};
    bool expanded = false;
};

} // namespace quillora::debug
