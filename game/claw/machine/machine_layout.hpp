#pragma once

namespace engine {
class Node;
}

namespace lumbrook::claw {

class BackgroundManager;
class CameraController;

/// It sees from height -5.92 to 5.6, so that a world unit is 133 units of the interface.
CameraController& BuildCamera(engine::Node& parent);
/// The machine is 26 wide, and the pile lies on a floor at height -4.2.
BackgroundManager& BuildBackground(engine::Node& parent);

} // namespace lumbrook::claw
