/*
 * Holds the state of the one game screen, set by the platform's functions and read by the rest.
 * Window sizes are scaled so that the short side is always `SHORT_SIDE`, and the starting values
 * give usable answers before the first `FitToWindow`.
 */
#include "engine/core/screen.hpp"

namespace engine {
namespace {

constinit int width = 1920;
constinit int height = Screen::SHORT_SIDE;
constinit bool isFlipped = false;
constinit Vec4 safeInsets{0, 0, 0, 0};
constinit int windowShortSide = Screen::SHORT_SIDE;
constinit float displayDpi = 0;

} // namespace

int Screen::Width() {
    return width;
}

int Screen::Height() {
    return height;
}

Vec2 Screen::Size() {
    return {width, height};
}

float Screen::Aspect() {
    return static_cast<float>(width) / static_cast<float>(height);
}

bool Screen::IsPortrait() {
    // A square screen counts as landscape.
    return height > width;
}

Orientation Screen::GetOrientation() {
    if (IsPortrait()) {
        return isFlipped ? Orientation::PortraitUpsideDown : Orientation::Portrait;
    }
    return isFlipped ? Orientation::LandscapeRight : Orientation::LandscapeLeft;
}

Rect Screen::SafeArea() {
    // The insets are in the game's pixels, and `FitToWindow` does not rescale them.
    return Rect::FromCorners({safeInsets.x, safeInsets.y}, Size() - Vec2(safeInsets.z, safeInsets.w));
}

float Screen::Dpi() {
    // Scaled like the window: 400 on a display whose window has a short side of 1440 gives 300.
    return displayDpi * static_cast<float>(SHORT_SIDE) / static_cast<float>(windowShortSide);
}

void Screen::FitToWindow(int pixelWidth, int pixelHeight) {
    // An empty window keeps the last size, which also keeps the divisors here and in `Aspect` from
    // being zero.
    if (pixelWidth > 0 && pixelHeight > 0) {
        windowShortSide = std::min(pixelWidth, pixelHeight);
        // For 2560 by 1440 the scale is 0.75, which gives 1920 by 1080.
        const double scale = static_cast<double>(SHORT_SIDE) / windowShortSide;
        width = RoundToInt(pixelWidth * scale);
        height = RoundToInt(pixelHeight * scale);
    }
}

void Screen::SetFlipped(bool flipped) {
    isFlipped = flipped;
}

void Screen::SetSafeInsets(Vec4 insets) {
    safeInsets = insets;
}

void Screen::SetDisplayDpi(float pixelsPerInch) {
    displayDpi = std::max(0.0f, pixelsPerInch);
}

} // namespace engine
