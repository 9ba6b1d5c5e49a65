#pragma once

#include "engine/scene/node.hpp"

#include <string_view>

namespace quillora::subscription {

/// Fills a tab's node, a rectangle over the panel's content area, for the panel's orientation.
using ContentTabTemplate = void (*)(engine::Node& tab);

/// The template of the tab by that name; none for a name that has none.
ContentTabTemplate LoadContentTab(std::string_view resourceName);

} // namespace quillora::subscription
