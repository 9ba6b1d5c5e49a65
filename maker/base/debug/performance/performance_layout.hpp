/*
 * Declares the function that builds the performance overlay under a canvas.
 */
#pragma once

namespace engine {
class Node;
}

namespace quillora::debug {

engine::Node& BuildPerformancePopUp(engine::Node& canvas);

} // namespace quillora::debug
