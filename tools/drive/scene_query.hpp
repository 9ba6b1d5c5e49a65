#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace drive {

/// The active nodes whose path ends in `name`, in the order of the tree. The scene's root goes by the scene's name.
std::vector<engine::Node*> FindNodes(std::string_view name);
/// Of those, the first that a finger can reach, else the first on the screen, else the first. "Name#2" is the second.
engine::Node* FindNode(std::string_view name);
/// What the node reads, or else the first text below it; empty if there is no such node or text.
std::string TextOf(std::string_view name);
/// Where to put a finger to touch the node, if it is on the screen.
std::optional<engine::Vec2> TouchPoint(const engine::Node& node);
/// A point on every widget and collider on the screen.
std::vector<engine::Vec2> TouchablePoints();
/// The scene's name, then its active nodes and the persistent ones with their screen rectangles and texts.
std::string DescribeTree();
std::string DescribeTree(const engine::Node& root);

} // namespace drive
