#pragma once

#include "engine/ui/builders.hpp"
#include "maker/club/games/games_tab_view.hpp"

namespace quillora::subscription {

class BaseGamesGroup;

/// The full list of one group, as a grid.
class GamesTabMoreView final : public GamesTabSubview {
public:
    struct Definition {
        engine::ui::ScrollView& scrollRect;
        engine::ui::GridLayout& gridLayoutGroup;
        BasicButton& backButton;
        engine::ui::Image& iconView;
        engine::ui::Text& header;
    };

    explicit GamesTabMoreView(const Definition& definition)
        : GamesTabSubview(definition.scrollRect, definition.backButton), _parts(definition) {}

    /// Takes the cards, icon and header of the group. With no games it stays hidden.
    void Setup(const GameList& games, const BaseGamesGroup& group);

private:
    void DisposeContent() override { _parts.gridLayoutGroup.GetNode().DestroyChildren(); }

    Definition _parts;
};

} // namespace quillora::subscription
