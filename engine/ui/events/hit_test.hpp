#pragma once

#include "engine/ui/events/pointer_event.hpp"

namespace engine::ui {

/// The topmost graphic that blocks touches at a screen point; failing that, the nearest collider there, if the main
/// camera sends pointer events.
PointerHit HitTest(Vec2 screen);

} // namespace engine::ui
