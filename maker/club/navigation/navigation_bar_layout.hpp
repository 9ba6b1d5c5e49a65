#pragma once

#include "engine/scene/node.hpp"

namespace quillora::subscription {

class BaseNavigationBar;

/// The bar for the panel's orientation.
BaseNavigationBar& BuildNavigationBar(engine::Node& canvas);

} // namespace quillora::subscription
