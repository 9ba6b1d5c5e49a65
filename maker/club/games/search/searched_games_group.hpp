#pragma once

#include "engine/ui/layout/grid_layout.hpp"
#include "maker/club/games/groups/base_game_view.hpp"
#include "maker/club/games/view_pool.hpp"

namespace quillora::subscription {

/// What the layout sets on a `SearchedGamesGroup`.
struct SearchedGamesGroupParts {
    engine::ui::RectTransform& contentHolder;
    engine::ui::GridLayout& gridLayoutGroup;
    subscription::GameViewPrefab gameViewPrefab;
};

/// The grid of search results. Its own rectangle follows the grid's height, so that the page makes room for it.
class SearchedGamesGroup final : public engine::ui::WithRect<>,
                                 public SearchedGamesGroupParts,
                                 public ViewPool<BaseGameView> {
public:
    using Definition = SearchedGamesGroupParts;

    engine::Event<BaseGameView&> GameClicked;

    explicit SearchedGamesGroup(const Definition& definition);

    engine::ui::RectTransform& RectTransform() const { return rectTransform; }
    const subscription::GameViewPrefab& GameViewPrefab() const { return gameViewPrefab; }

    /// Needs at least one game.
    void Setup(const GameList& games);
    void Dispose();
    /// A pooled card, or a new one.
    BaseGameView& GetView();
    void GameButtonClicked(BaseGameView& view) { GameClicked.Raise(view); }

    void OnUpdate() override;

    /// Its height follows the grid's.
    engine::ui::RectTransform& root{GetRect()};
    engine::ui::RectTransform& rectTransform{GetRect()};
};

} // namespace quillora::subscription
