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
    engine::CallOnce(_lerp.onStart);
    if (_timer + TOLERANCE >= _lerp.duration) {
        _isLerping = false;
        Definition finished = std::exchange(_lerp, {});
        _lerpValue = finished.end;
        engine::CallOnce(finished.onUpdate, finished.end);
        engine::CallOnce(finished.onComplete);
        return;
    }
    const float progress = engine::Evaluate(_lerp.ease, _timer / _lerp.duration, 0);
    _timer += _lerp.timeStep;
    _lerpValue = engine::LerpUnclamped(_lerp.start, _lerp.end, progress);
    if (_lerp.onUpdate) {
        _lerp.onUpdate(_lerpValue);
    }
}

} // namespace lumbrook
