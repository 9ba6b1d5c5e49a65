#pragma once

#include "engine/ui/builders.hpp"
#include "maker/club/games/groups/base_games_group.hpp"

namespace quillora::subscription {

/// A wide, low card for grids: the icon with the texts beside it.
GameViewPrefab ListCardPrefab();

enum class MoreButton { Without, With };
/// As wide as its parent, hanging from the top; named after its type: "TopGroup".
BaseGamesGroup& AddGamesGroup(engine::ui::Parent parent, GamesTabGroupType type, MoreButton more = MoreButton::Without);

/// As `AddGamesGroup`, for the group of that kind.
template <class Group>
Group& AddGamesGroup(engine::ui::Parent parent, MoreButton more = MoreButton::Without) {
    return dynamic_cast<Group&>(AddGamesGroup(parent, Group::TYPE, more));
}

} // namespace quillora::subscription
