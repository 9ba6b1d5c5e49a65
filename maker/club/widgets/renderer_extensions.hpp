#pragma once

#include "engine/render/texture.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Whether a frame on an overlay canvas is on the screen. Only its corners count, so a frame that covers the whole
/// screen and more is not seen.
class RendererExtensions {
public:
    static int CountCornersVisibleFrom(const engine::ui::RectTransform& frame);
    static bool IsPartiallyVisible(const engine::ui::RectTransform& frame);
    static bool IsFullyVisible(const engine::ui::RectTransform& frame);

private:
    /// The screen in pixels, taken when first asked for: later changes of its size are not seen.
    static const engine::Rect& ScreenBounds();
};

class RenderTextureExtensions {
public:
    /// A picture for a video to play into: 16-bit colour, from the engine's pool. The renderer's targets have no depth
    /// buffer to ask for.
    static std::shared_ptr<engine::Texture> CreateNewOptimalRenderTexture(int width, int height) {
        return engine::Texture::GetTemporary(width, height, engine::PixelFormat::Rgb565);
    }
};

} // namespace quillora::subscription
