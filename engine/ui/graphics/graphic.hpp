#pragma once

#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

/// A renderer that fills a rectangle on a canvas. For a mesh of your own, derive from it and override `Emit`.
class Graphic : public WithRect<Renderer> {
public:
    /// Whether touches on its rectangle stop here, however transparent it is. They go to the nearest handlers on or
    /// above its node.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocksTouches) { _blocksTouches = blocksTouches; }
    /// Lets touches count this far outside the rectangle.
    float TouchMargin() const { return _touchMargin; }
    void SetTouchMargin(float margin) { _touchMargin = margin; }

    std::optional<Bounds> LocalBounds() const override {
        const Rect rect = GetRect().LocalRect();
        return Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)};
    }

private:
    bool _blocksTouches = true;
    float _touchMargin = 0;
};

} // namespace engine::ui
