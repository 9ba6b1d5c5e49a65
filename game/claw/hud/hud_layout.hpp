#pragma once

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace lumbrook::claw {

class UIManager;

/// The buttons are named after their types: "MoveLeft", "MoveRight", "Grab", "HomeButton" and "InventoryButton".
UIManager& BuildHud(engine::Node& parent, engine::Camera& camera);

} // namespace lumbrook::claw
