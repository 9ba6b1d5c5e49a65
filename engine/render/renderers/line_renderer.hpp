#pragma once

#include "engine/render/renderers/ribbon_renderer.hpp"

namespace engine {

/// A ribbon through given points, which are in the world unless it is told otherwise.
class LineRenderer final : public RibbonRenderer {
public:
    explicit LineRenderer(RibbonStyle style = {}) : RibbonRenderer(std::move(style)) {}

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    /// Lengthens the line if it has no such point yet.
    void SetPoint(std::size_t index, Vec3 point);
    void SetWorldSpace(bool isWorldSpace) { _isWorldSpace = isWorldSpace; }

private:
    void Emit(DrawList& list) override;

    std::vector<Vec3> _points;
    bool _isWorldSpace = true;
};

} // namespace engine
