#pragma once

#include <cstdint>

namespace engine {

using Seconds = float;

/// The frame clocks. They all advance through `BeginFrame`, so a scripted run repeats exactly.
class Time {
public:
    /// No frame counts as longer than this on the scaled clock.
    static constexpr Seconds MAX_DELTA = 1.0F / 3;
    static constexpr Seconds DEFAULT_FIXED_DELTA = 0.02F;

    /// This frame's capped and scaled length; inside a fixed step, the step's length.
    static Seconds Delta();
    static Seconds UnscaledDelta();
    /// Unscaled, but at most `MAX_DELTA`.
    static Seconds CappedDelta();
    /// A running average of `Delta`.
    static Seconds SmoothDelta();

    /// Scaled seconds since the start.
    static double Now();
    static double UnscaledNow();
    /// Seconds since the start, including those in which no frame ran.
    static double RealNow();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);
    static Seconds FixedDelta();
    static void SetFixedDelta(Seconds step);

    // The frame loop's side.
    static void BeginFrame(double elapsed);
    /// Time passes with no frame; the next frame's unscaled length includes it.
    static void PassSuspended(double elapsed);
    /// Enters the next fixed step that is due, or leaves the steps and returns false.
    static bool NextFixedStep();
};

} // namespace engine
