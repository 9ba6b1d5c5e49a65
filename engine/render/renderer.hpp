#pragma once

#include "engine/core/event.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sortable.hpp"

namespace engine {

/// The base of all that is drawn. A subclass says what its triangles are; sorting, culling and colour effects are done
/// here. It is drawn while it is enabled and its node is active, and uses none of the component hooks itself.
class Renderer : public Sortable {
public:
    /// Raised at the end of a frame in which it came into some camera's view, or left the last one.
    Event<> BecameVisible;
    Event<> BecameInvisible;

    Color GetColor() const { return _paint.tint; }
    void SetColor(Color color) { _paint.tint = color; }
    float Alpha() const { return _paint.tint.a; }
    void SetAlpha(float alpha) { _paint.tint.a = alpha; }
    Color OverlayColor() const { return _paint.overlay; }
    void SetOverlayColor(Color color) { _paint.overlay = color; }
    /// The overlay by another name: 0 shows the picture, 1 its silhouette in `color`.
    void SetSolidFill(Color color, float amount) { _paint.overlay = {color.r, color.g, color.b, amount}; }
    void SetBlend(Blend blend) { _paint.blend = blend; }
    /// Multiplies the colours from the top of the local bounds to their bottom.
    void SetVerticalGradient(Color top, Color bottom) { _gradient = VerticalGradient{.top = top, .bottom = bottom}; }
    /// Hides what lies below a world height, as if it stood in water.
    void SetWaterLevel(std::optional<float> worldY) { _waterLevel = worldY; }
    std::optional<float> WaterLevel() const { return _waterLevel; }

    /// The box around what it draws, in its node's space. With none it is never culled.
    virtual std::optional<Bounds> LocalBounds() const { return std::nullopt; }
    /// Just the node's position when there are no local bounds.
    Bounds WorldBounds() const;
    /// Whether it is shown and its bounds are in some camera's view now.
    bool IsVisible() const;
    bool IsInView(const Mat4& worldToClip) const;
    /// Raises the notices if that changed since the last call.
    void UpdateVisibility();

    /// Adds its triangles with its own transform and effects, under the list's alpha and clips.
    void Draw(DrawList& list);

    /// True for a canvas: the scene leaves the renderers on and beneath its node alone, and it calls their `Draw`.
    virtual bool DrawsDescendants() const { return false; }
    /// True for a canvas with an order of its own: the scene draws it even beneath another canvas.
    virtual bool IsSortedAlone() const { return false; }
    /// True to be drawn after all cameras, with world x and y taken as screen pixels.
    virtual bool IsOverlay() const { return false; }

protected:
    /// Adds the triangles, in the node's space. Called only for frames that are drawn, so it must not move anything on.
    virtual void Emit(DrawList& list) = 0;

private:
    Paint _paint;
    std::optional<VerticalGradient> _gradient;
    std::optional<float> _waterLevel;
    bool _wasVisible = false;
};

} // namespace engine
