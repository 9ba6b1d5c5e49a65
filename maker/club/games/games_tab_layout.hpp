/*
 * Declares the call that builds the whole games catalogue under a node.
 */
#pragma once

#include "engine/scene/node.hpp"

namespace quillora::subscription {

void BuildGamesTab(engine::Node& tab);

} // namespace quillora::subscription
