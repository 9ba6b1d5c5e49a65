#include "maker/club/games/main/games_tab_more_view.hpp"

#include "maker/club/games/groups/base_games_group.hpp"

namespace quillora::subscription {

void GamesTabMoreView::Setup(const GameList& games, const BaseGamesGroup& group) {
    Dispose();
    GetNode().SetActive(!games.empty());
    engine::Node& grid = _parts.gridLayoutGroup.GetNode();
    for (const SharedGame& game : games) {
        BaseGameView& view = group.GetGameViewPrefab().AddTo(grid);
        view.Setup(game);
        view.Clicked.Subscribe(this, [this, game, type = group.Type()] {
            TrackOpenedGameCard(*game, type);
            GameClicked.Raise(game);
        });
        if (grid.ChildCount() == 1) {
            _parts.gridLayoutGroup.SetCellSize(view.PreferredSize());
        }
    }
    _parts.iconView.SetSprite(group.Icon());
    _parts.header.SetText(group.HeaderText());
}

} // namespace quillora::subscription
