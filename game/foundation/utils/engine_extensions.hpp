#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/bounds.hpp"

namespace engine {
class AudioSource;
class Camera;
class Node;
class SpriteRenderer;
class TrailRenderer;
namespace ui {
class Image;
class RectTransform;
} // namespace ui
} // namespace engine

/// Small operations on engine objects that the engine leaves out.
namespace lumbrook {

class AudioSourceExtensions {
public:
    AudioSourceExtensions() = delete;

    /// Within the clip: `samples` wraps round its length; 0 for a clip without samples.
    static void SetTimeSamples(engine::AudioSource& source, int samples);
};

class ColorExtensions {
public:
    ColorExtensions() = delete;

    /// The colour with another alpha.
    static constexpr engine::Color SetAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }
};

class TransformExtensions {
public:
    TransformExtensions() = delete;

    /// Each replaces one coordinate of the world position.
    static void SetPosX(engine::Node& transform, float x);
    static void SetPosY(engine::Node& transform, float y);
    static void SetPosZ(engine::Node& transform, float z);
};

/// Each moves one edge of the rectangle against its anchors, inwards for a positive value, leaving the others.
class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    static void SetLeft(engine::ui::RectTransform& rect, float left);
    static void SetRight(engine::ui::RectTransform& rect, float right);
    static void SetTop(engine::ui::RectTransform& rect, float top);
    static void SetBottom(engine::ui::RectTransform& rect, float bottom);
};

class TrailRendererExtensions {
public:
    TrailRendererExtensions() = delete;

    /// Along its points, in world units; 0 with fewer than two.
    static float GetTrailLength(const engine::TrailRenderer& trail);
    /// An index past the gradient's alpha keys is logged and changes nothing.
    static void SetAlphaKey(engine::TrailRenderer& trail, int index, float alpha);
};

class ImageExtensions {
public:
    ImageExtensions() = delete;

    /// The height that the game's backgrounds are painted for.
    static constexpr float REFERENCE_RESOLUTION_HEIGHT = 1536;

    /// Widens a background to a canvas of `canvasSize` pixels when it is narrower, as tall as the painted height or,
    /// with `preserveAspect`, as tall as its sprite's shape makes it. It goes back to `originalSize` once that is wide
    /// enough. Without a sprite it takes the canvas's size.
    static void TryFillCameraWidth(engine::ui::Image& image, engine::Vec2 canvasSize, engine::Vec2 originalSize,
                                   bool preserveAspect);
};

class SpriteRendererExtensions {
public:
    SpriteRendererExtensions() = delete;

    /// Widens a world background to the camera's view when it looks narrower on screen, taller in proportion unless
    /// `preserveInitialHeight`. It goes back to `originalScale` once `originalBounds` would fill the view again.
    static void TryFillCameraWidth(engine::SpriteRenderer& spriteRenderer, const engine::Camera& camera,
                                   engine::Vec3 originalScale, const engine::Bounds& originalBounds,
                                   bool preserveInitialHeight);
};

} // namespace lumbrook
