/*
 * Changes single parts of engine values by reading the whole, replacing one component and writing
 * it back. The edge setters share one helper, as do the position setters. The two background
 * fitters work alike: they widen what is too narrow for the view, and restore the original once
 * that is wide enough, so they can be called again after each change of view.
 */
#include "game/foundation/utils/engine_extensions.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/renderers/trail_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/foundation/utils/math_helper.hpp"

namespace lumbrook {
namespace {

using namespace engine;

void SetPosition(Node& transform, int axis, float value) {
    Vec3 position = transform.Position();
    position[axis] = value;
    transform.SetPosition(position);
}

// The minimum offset holds left and bottom, the maximum right and top. Both are written back
// together, so the other three edges keep their values.
void SetOffset(ui::RectTransform& rect, bool max, int axis, float value) {
    Vec2 min = rect.OffsetMin();
    Vec2 upper = rect.OffsetMax();
    (max ? upper : min)[axis] = value;
    rect.SetOffsets(min, upper);
}

// In pixels, from two opposite corners. The difference is signed: it is negative if `max` lands to
// the left of `min`.
float OnScreenWidth(const Camera& camera, const Bounds& bounds) {
    return camera.WorldToScreen(bounds.max).x - camera.WorldToScreen(bounds.min).x;
}

} // namespace

void AudioSourceExtensions::SetTimeSamples(AudioSource& source, int samples) {
    const int length = source.Clip() ? source.Clip()->Samples() : 0;
    // With 1000 samples in the clip, 2300 becomes 300. The remainder keeps the sign of `samples`,
    // so a negative one is clamped to 0. The length test also prevents a division by zero.
    source.SetTimeSamples(length > 0 ? std::clamp(samples % length, 0, length) : 0);
}

void TransformExtensions::SetPosX(Node& transform, float x) {
    SetPosition(transform, 0, x);
}

void TransformExtensions::SetPosY(Node& transform, float y) {
    SetPosition(transform, 1, y);
}

void TransformExtensions::SetPosZ(Node& transform, float z) {
    SetPosition(transform, 2, z);
}

void RectTransformExtensions::SetLeft(ui::RectTransform& rect, float left) {
    SetOffset(rect, false, 0, left);
}

void RectTransformExtensions::SetRight(ui::RectTransform& rect, float right) {
    // Offsets grow to the right, so an inset of 20 is stored as -20; the top edge is negated
    // likewise.
    SetOffset(rect, true, 0, -right);
}

void RectTransformExtensions::SetTop(ui::RectTransform& rect, float top) {
    SetOffset(rect, true, 1, -top);
}

void RectTransformExtensions::SetBottom(ui::RectTransform& rect, float bottom) {
    SetOffset(rect, false, 1, bottom);
}

float TrailRendererExtensions::GetTrailLength(const TrailRenderer& trail) {
    const std::vector<Vec3>& points = trail.Points();
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
    }
    return length;
}

void TrailRendererExtensions::SetAlphaKey(TrailRenderer& trail, int index, float alpha) {
    std::vector<Gradient::AlphaKey>& keys = trail.Colors().alphaKeys;
    if (index < 0 || index >= static_cast<int>(keys.size())) {
        Log::Error("Key index was out of gradient alpha keys bounds!");
        return;
    }
    keys[static_cast<std::size_t>(index)].alpha = alpha;
}

void ImageExtensions::TryFillCameraWidth(ui::Image& image, Vec2 canvasSize, Vec2 originalSize, bool preserveAspect) {
    ui::RectTransform& rect = image.GetRect();
    if (!image.GetSprite()) {
        rect.SetSize(canvasSize);
        return;
    }
    const float scale = canvasSize.y / REFERENCE_RESOLUTION_HEIGHT;
    // The canvas width in units of the painted height. A canvas of 1920 by 768 has scale 0.5 and
    // needs 3840; a sprite of 2048 by 1536 then becomes 2880 tall with its aspect preserved, or
    // 1536 without.
    const float needed = canvasSize.x / scale;
    if (rect.Size().x < needed) {
        const Vec2 sprite = image.GetSprite().Size();
        rect.SetSize({needed, preserveAspect ? needed * sprite.y / sprite.x : canvasSize.y / scale});
    } else if (originalSize.x >= needed && !MathHelper::EqualsFloat(rect.Size().x, originalSize.x)) {
        rect.SetSize(originalSize);
    }
}

void SpriteRendererExtensions::TryFillCameraWidth(SpriteRenderer& spriteRenderer, const Camera& camera,
                                                  Vec3 originalScale, const Bounds& originalBounds,
                                                  bool preserveInitialHeight) {
    if (!spriteRenderer.GetSprite()) {
        return;
    }
    Node& node = spriteRenderer.GetNode();
    const float cameraWidth = camera.PixelSize().x;
    if (OnScreenWidth(camera, spriteRenderer.WorldBounds()) < cameraWidth) {
        const float depth = camera.WorldToViewport(node.Position()).z;
        const float visibleWidth = camera.ViewSizeAt(depth).x;
        // At a visible width of 20 units, a sprite 16 wide gets 1.25. This is a local scale, so a
        // scaled parent multiplies it.
        const float scaleX = visibleWidth / spriteRenderer.Size().x;
        const Vec3 scale = node.LocalScale();
        node.SetLocalScale({scaleX, preserveInitialHeight ? scale.y : scaleX, scale.z});
    } else if (node.LocalScale() != originalScale && OnScreenWidth(camera, originalBounds) >= cameraWidth) {
        node.SetLocalScale(originalScale);
    }
}

} // namespace lumbrook
