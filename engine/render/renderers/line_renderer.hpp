#pragma once

#include "engine/render/renderers/ribbon_renderer.hpp"

namespace engine {

/// A ribbon through given points in the world.
class LineRenderer final : public RibbonRenderer {
public:
    explicit LineRenderer(RibbonStyle style = {}) : RibbonRenderer(std::move(style)) {}

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    /// Lengthens the line if it has no such point yet.
    void SetPoint(std::size_t index, Vec3 point);

private:
    void Emit(DrawList& list) override;

    std::vector<Vec3> _points;
};

} // namespace engine
