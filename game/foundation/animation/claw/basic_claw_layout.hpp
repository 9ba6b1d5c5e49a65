#pragma once

#include "game/foundation/animation/claw/basic_claw_animator.hpp"

namespace lumbrook {

/// Segment lengths, for whoever gives the arms colliders. A segment runs from its node straight down.
inline constexpr std::array<float, 3> BASIC_CLAW_SEGMENT_LENGTHS{0.62f, 0.62f, 0.58f};

/// Adds the node "Claw" with the pivot at its origin, all in one sorting group and without a skin. At rest the arms
/// are 1.9 wide and reach 1.7 below the pivot. `keyframes` is a file such as "animations/hub_claw.json".
BasicClawAnimator& BuildBasicClaw(engine::Node& parent, std::string_view keyframes, int sortingOrder = 0);

} // namespace lumbrook
