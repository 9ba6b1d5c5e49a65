#pragma once

#include "engine/ui/builders.hpp"
#include "game/foundation/ui/battery/battery.hpp"

namespace lumbrook {

/// The node "Battery". Its rectangle is its round dial, 192 across, and `position` is the dial's middle. The body
/// reaches 557 to the right of that with up to 6 bars, and never more than 840.
Battery& BuildBattery(engine::ui::Parent parent, engine::ui::Anchor anchor = engine::ui::TopLeft,
                      engine::Vec2 position = {130, -120}, float minAlpha = 0.3f);

} // namespace lumbrook
