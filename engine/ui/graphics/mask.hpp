#pragma once

#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

enum class MaskShape {
    Rectangle,
    /// The outline of the image on the same node.
    Image,
    /// The same, and that image is not drawn.
    HiddenImage,
};

/// Cuts what is drawn beneath its node to a shape, and touches there to the node's rectangle.
class Mask final : public WithRect<> {
public:
    explicit Mask(MaskShape shape = MaskShape::Rectangle) : _shape(shape) {}

    MaskShape Shape() const { return _shape; }

private:
    MaskShape _shape;
};

} // namespace engine::ui
