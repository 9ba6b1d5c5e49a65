#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace lumbrook::map {

/// Lets its node drift about where it starts, trailing lazily after a slow shake.
class BalloonAnimator final : public engine::Component {
public:
    static constexpr int SHAKE_VIBRATO = 1;
    static constexpr float SHAKE_RANDOMNESS = 45;

    /// `durationRange` bounds the seconds of one sweep.
    BalloonAnimator(float shakeStrength, engine::Vec2 durationRange)
        : _shakeStrength(shakeStrength), _durationRange(durationRange) {}

    void OnFirstRun() override;

private:
    float _shakeStrength;
    engine::Vec2 _durationRange;
    engine::Seconds _timer = 0;
};

} // namespace lumbrook::map
