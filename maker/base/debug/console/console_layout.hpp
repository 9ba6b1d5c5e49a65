#pragma once

namespace engine {
class Node;
}

namespace quillora::debug {

/// The QA console with its own ten tabs, closed. It belongs in the first scene, after the start-up object.
void BuildDebugConsole(engine::Node& root);

} // namespace quillora::debug
