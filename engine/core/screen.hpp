#pragma once

#include "engine/core/math.hpp"

namespace engine {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The screen as the game sees it: 60 Hz, with a short side of 1080 pixels whatever the window's size, y up.
class Screen {
public:
    static constexpr int SHORT_SIDE = 1080;
    static constexpr int REFRESH_RATE = 60;

    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();
    static bool IsPortrait();
    static Orientation GetOrientation();
    /// The part that no notch or rounded corner covers.
    static Rect SafeArea();
    /// How many of the game's pixels make an inch; 0 where the platform does not say.
    static float Dpi();
    /// Frames a second at the current resolution, as the platform reports it.
    static int RefreshRate() { return REFRESH_RATE; }

    // The platform's side.
    static void FitToWindow(int pixelWidth, int pixelHeight);
    /// The device is held the other way round.
    static void SetFlipped(bool flipped);
    /// Left, bottom, right and top.
    static void SetSafeInsets(Vec4 insets);
    /// The display's own pixels per inch.
    static void SetDisplayDpi(float pixelsPerInch);
};

} // namespace engine
