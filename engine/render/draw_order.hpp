#pragma once

#include <vector>

namespace engine {

class Camera;
class Renderer;

/// The renderers that a camera sees, in the order in which they are drawn. Those that a canvas draws are left out.
std::vector<Renderer*> DrawOrderOf(const Camera& camera);
/// The same for what is drawn over all cameras.
std::vector<Renderer*> OverlayDrawOrder();

} // namespace engine
