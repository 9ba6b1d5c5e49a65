#pragma once

#include "game/hub/world/decorations/decoration_animator_base.hpp"

namespace lumbrook::hub {

/// Makes a ball hop every few seconds, with its shadow shrinking and spreading beneath it.
class BallAnimator final : public DecorationAnimatorBase {
public:
    BallAnimator(engine::Node& pivot, engine::Node& ball, engine::Node& shadow)
        : DecorationAnimatorBase(pivot), _ball(ball), _shadow(shadow) {}

    void PlayIdleAnimation() override;
    void OnDeactivate() override;

private:
    void Squash();

    engine::Node& _ball;
    engine::Node& _shadow;
};

} // namespace lumbrook::hub
