/*
 * Declares the wander of a single balloon and a bunch that starts it for several.
 */
#pragma once

#include "game/hub/world/decorations/decoration_animator_base.hpp"

namespace lumbrook::hub {

/// Lets one balloon wander softly about its place.
class BalloonAnimator final : public DecorationAnimatorBase {
public:
    static constexpr float SHAKE_RANDOMNESS = 45;
    static constexpr int SHAKE_VIBRATO = 1;

    BalloonAnimator(engine::Node& balloon, float shakeStrength, engine::Vec2 durationRange)
        : DecorationAnimatorBase(balloon), _shakeStrength(shakeStrength), _durationRange(durationRange) {}

    void PlayIdleAnimation() override;

private:
    // Used for both x and y.
    float _shakeStrength;
    // Shortest and longest loop in seconds; one value is drawn per PlayIdleAnimation call.
    engine::Vec2 _durationRange;
    // Set back to 0 at the end of each loop, so that the pull builds up again from nothing.
    engine::Seconds _sinceLoopStart = 0;
};

/// A bunch of balloons.
class BalloonsAnimator final : public DecorationAnimatorBase {
public:
    BalloonsAnimator(engine::Node& bunch, std::vector<BalloonAnimator*> balloons)
        : DecorationAnimatorBase(bunch), _balloons(std::move(balloons)) {}

    void PlayIdleAnimation() override;

private:
    // Not owned: the balloons must outlive the bunch, and none may be null.
    std::vector<BalloonAnimator*> _balloons;
};

} // namespace lumbrook::hub
