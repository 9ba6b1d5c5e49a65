#pragma once

#include "engine/render/sprite.hpp"

/// White shapes to tint, for plain panels and the widgets' own looks. Each is drawn once and kept.
namespace engine::ui {

/// A box with round corners that slices to any size; at its own size, a disc.
Sprite RoundedBox(float radius);
/// The rim of such a box.
Sprite RoundedFrame(float radius, float thickness);
Sprite CheckMark();
/// Points down.
Sprite Chevron();

} // namespace engine::ui
