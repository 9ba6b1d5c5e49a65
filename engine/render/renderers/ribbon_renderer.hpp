#pragma once

#include "engine/render/gradient.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

struct RibbonStyle {
    /// Laid with its x axis along the ribbon; plain colour if none.
    Sprite sprite{};
    /// In world units; a trail multiplies them by its node's own x scale.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient colors{};
    /// Above 0 the sprite repeats at this length; otherwise it is stretched from end to end.
    float tileLength = 0;
    int order = 0;
};

/// A band through a row of points that faces the camera: the base of lines and trails.
class RibbonRenderer : public Renderer {
public:
    const Sprite& GetSprite() const { return _style.sprite; }
    void SetSprite(Sprite sprite) { _style.sprite = std::move(sprite); }
    void SetWidth(float start, float end);
    Gradient& Colors() { return _style.colors; }

protected:
    explicit RibbonRenderer(RibbonStyle style);
    /// Both widths are multiplied by `widthScale`.
    void EmitRibbon(DrawList& list, std::span<const Vec3> worldPoints, float widthScale = 1) const;

private:
    RibbonStyle _style;
};

} // namespace engine
