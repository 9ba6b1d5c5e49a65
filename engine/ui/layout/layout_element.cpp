/*
 * Stores what a child asks of the group above and marks the child dirty, from where MarkDirty
 * climbs to that group.
 */
#include "engine/ui/layout/layout_element.hpp"

#include "engine/ui/layout/layout.hpp"

namespace engine::ui {

void LayoutElement::SetPreferred(Axis axis, std::optional<float> size) {
    // Setting an equal size again queues no layout.
    if (std::exchange(_preferred[axis], size) != size) {
        Layout::MarkDirty(GetRect());
    }
}

void LayoutElement::SetFlex(float flex) {
    _flex = flex;
    Layout::MarkDirty(GetRect());
}

void LayoutElement::SetIgnored(bool isIgnored) {
    _isIgnored = isIgnored;
    Layout::MarkDirty(GetRect());
}

} // namespace engine::ui
