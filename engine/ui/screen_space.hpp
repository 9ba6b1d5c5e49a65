#pragma once

#include "engine/core/math.hpp"

#include <optional>

namespace engine {
class Node;
struct Bounds;
} // namespace engine

namespace engine::ui {

class RectTransform;

// Conversions for nodes on a canvas of any mode. A node outside every canvas is seen through the main camera.

Vec2 ScreenPointOf(const Node& node, Vec3 localPoint = {0, 0, 0});
/// The upright box around a rectangle, or around a box in a node's space, in screen pixels.
Rect ScreenRectOf(const Node& node, const Bounds& localBounds);
Rect ScreenRectOf(const RectTransform& rect);
/// Where a screen point falls on the node's plane, in its space. None if it is scaled to nothing or on no canvas.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen);
bool ContainsScreenPoint(const RectTransform& rect, Vec2 screen);

} // namespace engine::ui
