#pragma once

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace lumbrook::hub {

class Hint;
class UIManager;

/// The whole interface of a hub area, on a canvas of its own.
UIManager& BuildHubUI(engine::Node& parent, engine::Camera& camera);
/// The world's pointing hand, hidden.
Hint& BuildHint(engine::Node& parent);

} // namespace lumbrook::hub
