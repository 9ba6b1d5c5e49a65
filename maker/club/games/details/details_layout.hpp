/*
 * Declares the function that takes the tab's node and returns the details view by reference.
 */
#pragma once

#include "maker/club/games/details/games_tab_details_view.hpp"

namespace quillora::subscription {

GamesTabDetailsView& BuildDetailsView(engine::Node& tab);

} // namespace quillora::subscription
