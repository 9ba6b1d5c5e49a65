/*
 * Templates of two tabs, which LoadContentTab finds by name.
 */
#pragma once

#include "engine/scene/node.hpp"

namespace quillora::subscription {

void BuildQuillclubTab(engine::Node& tab);
void BuildQuilljamTab(engine::Node& tab);

} // namespace quillora::subscription
