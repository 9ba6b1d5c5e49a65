#pragma once

#include "engine/core/math.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

/// What tools and tests ask about the screen. None of it is meant for every frame.
namespace engine::ui {

/// The node's rectangle, or else the box around its collider or renderer, in screen pixels.
std::optional<Rect> FindScreenRect(const Node& node);
/// What the node's own text reads, without tags.
std::optional<std::string> FindText(const Node& node);

struct TouchTarget {
    Node* node = nullptr;
    /// A screen point at which a touch reaches it.
    Vec2 point{0};
};

/// The nodes with pointer handlers that a finger can reach now.
std::vector<TouchTarget> FindTouchTargets();

} // namespace engine::ui
