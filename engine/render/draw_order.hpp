#pragma once

#include <vector>

namespace engine {

class Camera;
class Renderer;
class Sortable;

/// None for a sorting group.
Renderer* AsRenderer(Sortable& sortable);

// Each of these lists lasts until either is asked for again.

/// The renderers that a camera sees, in the order in which they are drawn. Those that a canvas draws are left out.
const std::vector<Renderer*>& DrawOrderOf(const Camera& camera);
/// The same for what is drawn over all cameras.
const std::vector<Renderer*>& OverlayDrawOrder();

} // namespace engine
