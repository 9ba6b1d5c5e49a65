#pragma once

namespace engine {
class Node;
}

namespace lumbrook {

/// What is seen of the first scene: the logo and its bar.
void BuildLoader(engine::Node& root);
/// The title screen.
void BuildIntroScene(engine::Node& root);

} // namespace lumbrook
