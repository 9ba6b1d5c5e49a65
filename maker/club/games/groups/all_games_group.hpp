#pragma once

#include "engine/ui/layout/grid_layout.hpp"
#include "maker/club/games/groups/base_games_group.hpp"

namespace quillora::subscription {

/// A group whose cards stand in a grid of two rows, or of one for a single card.
class AllGamesGroup final : public BaseGamesGroup {
public:
    AllGamesGroup(const Definition& definition, engine::ui::GridLayout& layoutGroup)
        : BaseGamesGroup(definition), _layoutGroup(layoutGroup) {}

    void Setup(const GameList& games, const std::string& headerText) override {
        BaseGamesGroup::Setup(games, headerText);
        const float missing = _layoutGroup.PreferredSize(engine::ui::Vertical) - ScrollRect().GetRect().Height();
        GetRect().SetHeight(GetRect().Height() + missing);
    }

private:
    engine::ui::GridLayout& _layoutGroup;
};

} // namespace quillora::subscription
