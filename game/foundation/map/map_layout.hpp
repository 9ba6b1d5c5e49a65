/*
 * Declares the map scene's builder; a forward declaration of `engine::Node` is enough.
 */
#pragma once

namespace engine {
class Node;
}

namespace lumbrook::map {

void BuildMapScene(engine::Node& root);

} // namespace lumbrook::map
