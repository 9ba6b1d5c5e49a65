#pragma once

#include "engine/ui/builders.hpp"
#include "game/claw/hud/ui_manager.hpp"

namespace lumbrook::claw {

/// The cabinet around the glass, with its pillars, marquee, console and every area's extras, into `parts`.
void BuildMachinePanel(engine::ui::Parent canvas, UIManager::Parts& parts);

} // namespace lumbrook::claw
