#pragma once

namespace engine {
class Node;
}

namespace lumbrook::claw {

/// The claw machine of the player's current area.
void BuildClawScene(engine::Node& root);

} // namespace lumbrook::claw
