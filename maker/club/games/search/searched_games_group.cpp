/*
 * Shows one pooled card per game in the grid and passes card clicks on through `GameClicked`.
 * `Setup` first returns the old cards to the pool, so it can run again for every new result list.
 */
#include "maker/club/games/search/searched_games_group.hpp"

#include "engine/ui/layout/layout.hpp"

namespace quillora::subscription {

SearchedGamesGroup::SearchedGamesGroup(const Definition& definition)
    : SearchedGamesGroupParts(definition), ViewPool<BaseGameView>([this]() -> BaseGameView& {
          return gameViewPrefab.AddTo(contentHolder.GetNode());
      }) {}

void SearchedGamesGroup::Setup(const GameList& games) {
    GetNode().SetActive(true);
    Dispose();
    for (const SharedGame& game : games) {
        BaseGameView& view = GetView();
        view.Setup(game);
        view.Clicked.Subscribe(this, &SearchedGamesGroup::GameButtonClicked);
        // A reused card may stand anywhere among its siblings. `GetView` has just appended it to
        // `views`, so the third card gets index 2.
        view.GetNode().SetSiblingIndex(static_cast<int>(views.size()) - 1);
    }
    gridLayoutGroup.SetCellSize(views.at(0)->PreferredSize());
    engine::ui::Layout::Rebuild(contentHolder);
}

void SearchedGamesGroup::Dispose() {
    // The loop runs over a copy, because `Release` erases from `views`.
    for (BaseGameView* view : std::vector(views)) {
        view->Clicked.Unsubscribe(this);
        ViewPool<BaseGameView>::Release(*view);
    }
}

BaseGameView& SearchedGamesGroup::GetView() {
    return ViewPool<BaseGameView>::GetView();
}

void SearchedGamesGroup::OnUpdate() {
    if (const float height = contentHolder.Height(); height != root.Height()) {
        root.SetSize(engine::ui::Vertical, height);
    }
}

} // namespace quillora::subscription
