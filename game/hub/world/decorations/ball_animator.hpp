#pragma once

#include "game/hub/world/decorations/decoration_animator_base.hpp"

namespace lumbrook::hub {

/// Makes a ball hop every few seconds, with its shadow shrinking and spreading beneath it.
class BallAnimator final : public DecorationAnimatorBase {
public:
    static constexpr engine::Seconds JUMP_DURATION = 0.15F;
    static constexpr float JUMP_ELASTICITY = 0.5F;
    static constexpr float JUMP_POSITION_Y = 0.8F;
    static constexpr engine::Vec3 JUMP_SCALE{-0.3F, 0.3F, 0};
    static constexpr int JUMP_VIBRATO = 5;
    static constexpr engine::Vec2 RANDOM_JUMP_DELAY{4, 10};
    /// The shadow's sprite is drawn at its size at rest.
    /// The shadow's holder makes up for it.
    static constexpr float SHADOW_SCALE = 0.1F;
    static constexpr float SHADOW_SCALE_ON_JUMP = SHADOW_SCALE / 3;
    static constexpr float SHADOW_SCALE_ON_SQUASH = SHADOW_SCALE * 1.55F;
    static constexpr engine::Seconds SQUASH_DURATION = 0.1F;
    static constexpr float SQUASH_ELASTICITY = 0.15F;
    static constexpr float SQUASH_POSITION_Y = -0.085F;
    static constexpr engine::Vec3 SQUASH_SCALE{0.25F, -0.25F, 0};
    static constexpr int SQUASH_VIBRATO = 1;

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
