/*
 * Decides whether a drag moves the page or a row of cards, and closes the pages that open over the
 * main one. When a finger goes down both axes are switched on; when the drag begins, its direction
 * switches one of them off until the next press. Rows pass their drag events on to the page's
 * scroll view, as the finger may start on a row and still mean to scroll the page.
 */
#include "maker/club/games/games_tab_view.hpp"

#include "maker/club/games/groups/base_games_group.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

bool GamesTabView::IsDragHorizontal(const ui::PointerEvent& data) {
    const engine::Vec2 moved = glm::abs(data.position - data.pressPosition);
    // A tie counts as vertical: 40 across and 20 up is horizontal, 30 and 30 is not.
    return moved.x > moved.y;
}

void GamesTabView::UpdateScrollValues(const ui::PointerEvent& data) {
    // Sets the flags alone; UpdateScrollEnabledState has to follow for the scroll views to obey
    // them.
    horizontalScrollEnabled = IsDragHorizontal(data);
    verticalScrollEnabled = !horizontalScrollEnabled;
}

void GamesTabView::ResetScrollValues() {
    verticalScrollEnabled = horizontalScrollEnabled = true;
    UpdateScrollEnabledState();
}

void GamesTabView::UpdateScrollEnabledState() {
    rootScrollRect.SetScrolls(ui::Vertical, verticalScrollEnabled);
    for (ui::ScrollView* row : _rows) {
        row->SetScrolls(ui::Horizontal, horizontalScrollEnabled);
    }
}

void GamesTabView::ScrollToTop() {
    rootScrollRect.StopMovement();
    rootScrollRect.Content().SetAnchoredPosition({0, 0});
}

void GamesTabView::SetupRootScrollEventTrigger() {
    rootScrollRect.PotentialDrag.Subscribe(this, [this](const ui::PointerEvent&) {
        TryCancelScrollToAnimation();
        ResetScrollValues();
    });
    rootScrollRect.DragBegan.Subscribe(this, [this](const ui::PointerEvent& data) {
        UpdateScrollValues(data);
        UpdateScrollEnabledState();
    });
}

void GamesTabView::SetupChildScrollEventTrigger(ui::ScrollView& row, BaseGamesGroup* group) {
    _rows.push_back(&row);
    // Each of the two follows the finger only along an axis that is switched on.
    row.SetHandsOverDrags(false);
    row.PotentialDrag.Subscribe(this, [this, group](const ui::PointerEvent& data) {
        ResetScrollValues();
        if (group) {
            group->StopAnimation();
        }
        // The page must hear of the press too, since the direction of the drag isn't known yet.
        rootScrollRect.OnPotentialDrag(data);
    });
    row.DragBegan.Subscribe(this, [this](const ui::PointerEvent& data) {
        TryCancelScrollToAnimation();
        UpdateScrollValues(data);
        UpdateScrollEnabledState();
        rootScrollRect.OnBeginDrag(data);
    });
    row.Dragged.Subscribe(this, [this](const ui::PointerEvent& data) {
        // The flag was settled when the drag began, so a finger that later turns doesn't change
        // which of the two moves.
        if (verticalScrollEnabled) {
            rootScrollRect.OnDrag(data);
        }
    });
    // The page began this drag with the row, so it ends it too, or it would stay in a drag that never ends.
    row.DragEnded.Subscribe(this, [this](const ui::PointerEvent& data) { rootScrollRect.OnEndDrag(data); });
}

GamesTabSubview::GamesTabSubview(engine::ui::ScrollView& rootScrollRect, BasicButton& backButton)
    : GamesTabView(rootScrollRect) {
    backButton.OnClick.Subscribe(this, &GamesTabSubview::BackButtonClicked);
}

void GamesTabSubview::BackButtonClicked(BasicButton& /*button*/) {
    // Deactivating the node leads to OnDeactivate and from there to Dispose, so closing by the
    // button and closing by code take the same path.
    GetNode().SetActive(false);
}

void GamesTabSubview::Dispose() {
    ScrollToTop();
    DisposeContent();
    // The event is emptied before its handlers run. A second Dispose therefore reaches none of
    // them, and a handler that subscribes anew during the call is kept for the next closing.
    std::exchange(OnDispose, {}).Raise();
}

void GamesTabSubview::OnDeactivate() {
    GamesTabView::OnDeactivate();
    Dispose();
}

} // namespace quillora::subscription
