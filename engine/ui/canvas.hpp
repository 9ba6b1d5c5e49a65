#pragma once

#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class RenderMode {
    /// Over everything that cameras show. World units are screen pixels.
    Overlay,
    /// Fills a camera's view from a plane in front of it, and is sorted with the world.
    Camera,
    /// Stands where its node is.
    World,
};

/// Draws every renderer beneath it in the order of the tree, and lets its graphics take touches. Its sorting order
/// rules both. A canvas inside another takes the outermost one's mode and scale, and only brings its own order.
class Canvas final : public WithRect<Renderer> {
public:
    /// With no camera given, it uses the main one.
    explicit Canvas(RenderMode mode = RenderMode::Overlay, Camera* camera = nullptr, float planeDistance = 5);
    ~Canvas() override;

    /// All that exist, active or not, oldest first.
    static const std::vector<Canvas*>& All();

    /// The outermost canvas around this one, or itself.
    const Canvas& Root() const;
    RenderMode Mode() const { return Root()._mode; }
    /// None for an overlay.
    Camera* GetCamera() const;
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

    Vec2 WorldToScreen(Vec3 world) const;
    /// Where a screen point falls on the plane of a node of this canvas, in that node's space.
    std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen) const;

    /// Follows the screen and the camera now; the engine does so in every frame.
    void Refit();

    bool DrawsDescendants() const override { return true; }
    bool IsSortedAlone() const override { return true; }
    bool IsOverlay() const override { return Mode() == RenderMode::Overlay; }
    void OnActivate() override { Refit(); }

private:
    void Emit(DrawList& list) override;

    RenderMode _mode;
    Ref<Camera> _camera;
    float _planeDistance;
};

} // namespace engine::ui
