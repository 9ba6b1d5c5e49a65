#pragma once

#include "engine/time/time.hpp"
#include "engine/tween/ease.hpp"

#include <functional>

namespace lumbrook {

/// Animates a value by a fixed step per call, whatever the real frame time, so a slow frame never makes it jump. It is
/// no tween, and so outlives the killing of all tweens at a scene change.
class ValueLerp {
public:
    struct Definition {
        float start = 0;
        float end = 1;
        engine::Seconds duration = 1;
        engine::Seconds delay = 0;
        engine::Seconds timeStep = 0;
        engine::Ease ease = engine::Ease::Linear;
        std::function<void()> onStart{};
        std::function<void(float)> onUpdate{};
        /// May start the next lerp.
        std::function<void()> onComplete{};
    };

    /// Replaces the three callbacks by the given ones.
    void StartLerp(float start, float end, engine::Seconds duration, engine::Seconds delay, engine::Seconds timeStep,
                   engine::Ease ease, std::function<void()> onStart = {}, std::function<void(float)> onUpdate = {},
                   std::function<void()> onComplete = {}) {
        StartLerp({start, end, duration, delay, timeStep, ease, std::move(onStart), std::move(onUpdate),
                   std::move(onComplete)});
    }
    /// The same with the settings named.
    void StartLerp(Definition definition);
    void UpdateManually();

    /// Once, at the first step after the delay.
    std::function<void()> OnStarted;
    /// With each value, the end value last.
    std::function<void(float)> OnUpdated;
    /// At the end; it may start the next lerp.
    std::function<void()> OnCompleted;

    bool IsLerping() const { return _isLerping; }
    bool IsDelayed() const { return _lerp.delay > 0; }
    /// The value last sent to `OnUpdated`.
    float LerpValue() const { return _lerpValue; }
    engine::Seconds TimeStep() const { return _lerp.timeStep; }

private:
    Definition _lerp;
    float _lerpValue = 0;
    engine::Seconds _timer = 0;
    bool _isLerping = false;
};

} // namespace lumbrook
