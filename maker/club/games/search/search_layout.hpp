/*
 * Declares the function that builds the search page for a tab.
 */
#pragma once

#include "maker/club/games/search/games_tab_search_view.hpp"

namespace quillora::subscription {

GamesTabSearchView& BuildSearchView(engine::Node& tab);

} // namespace quillora::subscription
