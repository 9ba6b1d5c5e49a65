#pragma once

#include "engine/tween/tweens.hpp"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

/// Tweens of the interface. Those of a rectangle have its node as their target, like the other moves.
namespace engine::tween {

Tween MoveAnchored(ui::RectTransform& rect, Vec2 to, Seconds duration);
Tween MoveAnchoredX(ui::RectTransform& rect, float to, Seconds duration);
Tween MoveAnchoredY(ui::RectTransform& rect, float to, Seconds duration);
Tween Resize(ui::RectTransform& rect, Vec2 sizeDelta, Seconds duration);
Tween Fill(ui::Image& image, float to, Seconds duration);

} // namespace engine::tween
