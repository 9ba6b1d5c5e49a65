#include "game/foundation/utils/value_lerp.hpp"

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"

namespace lumbrook {
namespace {

/// Absorbs the rounding of summed steps, which would otherwise cost a frame now and then.
constexpr engine::Seconds TOLERANCE = 1e-5f;

} // namespace

void ValueLerp::StartLerp(Definition definition) {
    _lerp = std::move(definition);
    OnStarted = std::exchange(_lerp.onStart, nullptr);
    OnUpdated = std::exchange(_lerp.onUpdate, nullptr);
    OnCompleted = std::exchange(_lerp.onComplete, nullptr);
    _timer = 0;
    _isLerping = true;
}

void ValueLerp::UpdateManually() {
    if (!_isLerping) {
        return;
    }
    if (IsDelayed()) {
        _lerp.delay -= _lerp.timeStep;
        return;
    }
    engine::CallOnce(OnStarted);
    if (_timer + TOLERANCE >= _lerp.duration) {
        _isLerping = false;
        _lerpValue = _lerp.end;
        // Taken out first: a callback may start the next lerp, with callbacks of its own.
        std::function<void(float)> updated = std::exchange(OnUpdated, nullptr);
        std::function<void()> completed = std::exchange(OnCompleted, nullptr);
        if (updated) {
            updated(_lerpValue);
        }
        if (completed) {
            completed();
        }
        return;
    }
    const float progress = engine::Evaluate(_lerp.ease, _timer / _lerp.duration, 0);
    _timer += _lerp.timeStep;
    _lerpValue = engine::LerpUnclamped(_lerp.start, _lerp.end, progress);
    if (OnUpdated) {
        OnUpdated(_lerpValue);
    }
}

} // namespace lumbrook
