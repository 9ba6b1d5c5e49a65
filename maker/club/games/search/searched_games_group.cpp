#include "maker/club/games/search/searched_games_group.hpp"

namespace quillora::subscription {

SearchedGamesGroup::SearchedGamesGroup(engine::ui::GridLayout& gridLayoutGroup, GameViewPrefab gameViewPrefab)
    : _gridLayoutGroup(gridLayoutGroup), _cards([this, gameViewPrefab]() -> BaseGameView& {
          BaseGameView& view = gameViewPrefab.AddTo(_gridLayoutGroup.GetNode());
          view.Clicked.Subscribe(this, [this, &view] { GameClicked.Raise(view.Game()); });
          return view;
      }) {}

void SearchedGamesGroup::Setup(const GameList& games) {
    Dispose();
    for (const SharedGame& game : games) {
        _cards.GetView().Setup(game);
    }
    _gridLayoutGroup.SetCellSize(_cards.Views().at(0)->PreferredSize());
    engine::ui::Layout::Rebuild(_gridLayoutGroup.GetRect());
}

} // namespace quillora::subscription
