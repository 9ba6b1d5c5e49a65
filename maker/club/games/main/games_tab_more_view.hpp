#pragma once

#include "engine/ui/builders.hpp"
#include "maker/club/games/games_tab_view.hpp"
#include "maker/club/games/groups/base_games_group.hpp"

namespace quillora::subscription {

/// What the layout sets on a `GamesTabMoreView`.
struct GamesTabMoreViewParts {
    engine::ui::ScrollView& scrollRect;
    engine::ui::GridLayout& gridLayoutGroup;
    engine::ui::RectTransform& iconViewHolder;
    BasicButton& backButton;
    engine::ui::Text& header;
};

/// The full list of one group, as a grid of cards made anew at each opening.
class GamesTabMoreView final : public GamesTabSubview, public GamesTabMoreViewParts {
public:
    using Definition = GamesTabMoreViewParts;

    explicit GamesTabMoreView(const Definition& definition)
        : GamesTabSubview(definition.scrollRect, definition.backButton), GamesTabMoreViewParts(definition) {}

    /// With no games it stays hidden.
    void Setup(const GameList& games, const GameViewPrefab& gamePrefab, const IconViewPrefab& iconViewPrefab,
               const std::string& headerText, GamesTabGroupType type);
    void GameClick(BaseGameView& view);

    /// This page lets go of its cards before it says that it has closed.
    void OnDeactivate() override;

private:
    void DisposeContent() override;

    std::vector<BaseGameView*> views;
    engine::Ref<engine::Node> iconView;
    GamesTabGroupType gamesTabGroupType = GamesTabGroupType::All;
};

} // namespace quillora::subscription
