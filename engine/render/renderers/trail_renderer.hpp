#pragma once

#include "engine/render/renderers/ribbon_renderer.hpp"
#include "engine/time/time.hpp"

namespace engine {

/// The streak that a moving node leaves in the world, as wide as its style times the node's own x scale. The ribbon
/// starts at the node; deactivation clears it.
class TrailRenderer final : public RibbonRenderer {
public:
    /// `spacing` is how far the node moves before a point is laid.
    explicit TrailRenderer(RibbonStyle style = {}, Seconds lifetime = 0.25f, float spacing = 0.05f);

    /// How long a point lasts.
    Seconds Lifetime() const { return _lifetime; }
    void SetLifetime(Seconds lifetime) { _lifetime = lifetime; }
    /// In the world, newest first.
    const std::vector<Vec3>& Points() const { return _points; }
    void Clear();

    void OnLateUpdate() override;
    void OnDeactivate() override { Clear(); }

private:
    void Emit(DrawList& list) override;

    Seconds _lifetime;
    float _spacing;
    std::vector<Vec3> _points;
    std::vector<Seconds> _ages;
};

} // namespace engine
