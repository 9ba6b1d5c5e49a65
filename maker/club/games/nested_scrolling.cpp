/*
 * Decides at the start of a drag whether a page or its rows scroll. Rows pass their drag events on
 * to the page, the page's events choose the axis, and both axes are switched on again when the
 * drag ends.
 */
#include "maker/club/games/nested_scrolling.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

NestedScrolling::NestedScrolling(ui::ScrollView& page) : _page(page) {
    page.PotentialDrag.Subscribe(this, &NestedScrolling::ResetScrollValues);
    page.DragBegan.Subscribe(this, &NestedScrolling::UpdateScrollValues);
    page.DragEnded.Subscribe(this, &NestedScrolling::ResetScrollValues);
}

void NestedScrolling::AddRow(ui::ScrollView& row) {
    _rows.push_back(&row);
    row.SetHandsOverDrags(false);
    // Each of the two follows the finger only along an axis that is switched on.
    row.PotentialDrag.Subscribe(&_page, &ui::ScrollView::OnPotentialDrag);
    row.DragBegan.Subscribe(&_page, &ui::ScrollView::OnBeginDrag);
    row.Dragged.Subscribe(&_page, &ui::ScrollView::OnDrag);
    row.DragEnded.Subscribe(&_page, &ui::ScrollView::OnEndDrag);
}

void NestedScrolling::UpdateScrollValues(const ui::PointerEvent& event) {
    const engine::Vec2 moved = glm::abs(event.position - event.pressPosition);
    // A movement of 12 sideways and 5 down goes to the rows; a tie, such as 6 and 6, goes to the
    // page.
    const bool isDragHorizontal = moved.x > moved.y;
    UpdateScrollEnabledState(isDragHorizontal, !isDragHorizontal);
}

void NestedScrolling::UpdateScrollEnabledState(bool horizontal, bool vertical) {
    _page.SetScrolls(ui::Vertical, vertical);
    for (ui::ScrollView* row : _rows) {
        row->SetScrolls(ui::Horizontal, horizontal);
    }
}

} // namespace quillora::subscription
