/*
 * Fills a grid with a card for each game of one list, and takes the cards down again when the page
 * is deactivated or filled anew. The type given to Setup is kept for tracking taps.
 */
#include "maker/club/games/main/games_tab_more_view.hpp"

namespace quillora::subscription {

void GamesTabMoreView::Setup(const GameList& games, const GameViewPrefab& gamePrefab,
                             const IconViewPrefab& iconViewPrefab, const std::string& headerText,
                             GamesTabGroupType type) {
    // A list asked for again replaces the one shown.
    if (!views.empty()) {
        Dispose();
    }
    if (games.empty()) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    for (const SharedGame& game : games) {
        BaseGameView& view = gamePrefab.AddTo(gridLayoutGroup.GetNode());
        view.Setup(game);
        view.Clicked.Subscribe(this, &GamesTabMoreView::GameClick);
        views.push_back(&view);
    }
    // Asked only after the cards' Setup, as a picture card's width depends on its picture. The
    // first card sets the size of all cells; an empty list has returned above.
    gridLayoutGroup.SetCellSize(views.front()->PreferredSize());
    if (!iconView) {
        iconView = iconViewPrefab.Instantiate(iconViewHolder.GetNode());
    }
    header.SetText(headerText);
    gamesTabGroupType = type;
}

void GamesTabMoreView::GameClick(BaseGameView& view) {
    TrackOpenedGameCard(*view.Game(), gamesTabGroupType);
    GameClicked.Raise(view.Game());
}

void GamesTabMoreView::OnDeactivate() {
    Dispose();
    EnabledStateChaged.Raise();
}

void GamesTabMoreView::DisposeContent() {
    // The list is emptied before the loop, so a call arriving during it finds no cards to destroy
    // twice.
    for (BaseGameView* view : std::exchange(views, {})) {
        view->Clicked.Unsubscribe(this);
        view->Dispose();
        view->GetNode().Destroy();
    }
    if (iconView) {
        iconView->Destroy();
    }
}

} // namespace quillora::subscription
