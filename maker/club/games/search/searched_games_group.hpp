#pragma once

#include "engine/ui/layout/grid_layout.hpp"
#include "maker/club/games/groups/base_game_view.hpp"
#include "maker/club/games/view_pool.hpp"

namespace quillora::subscription {

/// The grid of search results.
class SearchedGamesGroup final : public engine::Component {
public:
    engine::Event<SharedGame> GameClicked;

    SearchedGamesGroup(engine::ui::GridLayout& gridLayoutGroup, GameViewPrefab gameViewPrefab);

    /// Needs at least one game.
    void Setup(const GameList& games);
    void Dispose() { _cards.ReleaseAll(); }

private:
    engine::ui::GridLayout& _gridLayoutGroup;
    ViewPool<BaseGameView> _cards;
};

} // namespace quillora::subscription
