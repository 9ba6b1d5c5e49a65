/*
 * Keeps the engine's clocks, all in one shared state that `BeginFrame` moves on once a frame. The
 * scaled clock takes capped and scaled time, the unscaled one all that elapsed. Scaled time also
 * builds up a debt, which `NextFixedStep` pays off in fixed steps.
 */
#include "engine/time/time.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float SMOOTHING = 0.2F;

struct Clocks {
    Seconds delta = 0;
    Seconds unscaledDelta = 0;
    Seconds smoothDelta = 0;
    Seconds fixedDelta = Time::DEFAULT_FIXED_DELTA;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    double suspended = 0;
    double fixedDebt = 0;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};
constinit Clocks clocks;

} // namespace

Seconds Time::Delta() {
    return clocks.inFixedStep ? clocks.fixedDelta : clocks.delta;
}

Seconds Time::UnscaledDelta() {
    return clocks.unscaledDelta;
}

Seconds Time::CappedDelta() {
    return std::min(clocks.unscaledDelta, MAX_DELTA);
}

Seconds Time::SmoothDelta() {
    return clocks.smoothDelta;
}

double Time::Now() {
    return clocks.now;
}

double Time::UnscaledNow() {
    return clocks.unscaledNow;
}

double Time::RealNow() {
    // Suspended time counts here at once; the next `BeginFrame` moves it into the unscaled clock,
    // so the sum does not jump.
    return clocks.unscaledNow + clocks.suspended;
}

std::int64_t Time::FrameCount() {
    return clocks.frame;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    clocks.scale = std::max(scale, 0.0F);
}

Seconds Time::FixedDelta() {
    return clocks.fixedDelta;
}

void Time::SetFixedDelta(Seconds step) {
    // A step of 0 would never reduce the debt, and a loop over `NextFixedStep` would not end.
    clocks.fixedDelta = std::max(step, 1e-4F);
}

void Time::BeginFrame(double elapsed) {
    elapsed += std::exchange(clocks.suspended, 0);
    const double scaled = std::min<double>(elapsed, MAX_DELTA) * clocks.scale;
    clocks.unscaledDelta = static_cast<Seconds>(elapsed);
    clocks.delta = static_cast<Seconds>(scaled);
    // The first frame sets the value outright; later ones go a fifth of the way, so 10 ms followed
    // by a 20 ms frame gives 12 ms.
    clocks.smoothDelta += (clocks.delta - clocks.smoothDelta) * (clocks.frame == 0 ? 1 : SMOOTHING);
    clocks.unscaledNow += elapsed;
    clocks.now += scaled;
    clocks.fixedDebt += scaled;
    ++clocks.frame;
}

void Time::PassSuspended(double elapsed) {
    clocks.suspended += elapsed;
}

// Call it until it returns false, which also switches `Delta` back to the frame's own. A debt of
// 50 ms with 20 ms steps gives two steps and leaves 10 ms for later frames.
bool Time::NextFixedStep() {
    clocks.inFixedStep = clocks.fixedDebt >= clocks.fixedDelta;
    if (clocks.inFixedStep) {
        clocks.fixedDebt -= clocks.fixedDelta;
    }
    return clocks.inFixedStep;
}

} // namespace engine
