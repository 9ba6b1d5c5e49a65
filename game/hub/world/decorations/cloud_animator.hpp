/*
 * Starts an endless tween that carries the cloud's own node between its starting height and a
 * fixed local one, apart from the pivot given to the base.
 */
#pragma once

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/hub/world/decorations/decoration_animator_base.hpp"

namespace lumbrook::hub {

/// Floats a cloud up and down.
class CloudAnimator final : public DecorationAnimatorBase {
public:
    CloudAnimator(engine::Node& pivot, engine::Node& cloudTransform)
        : DecorationAnimatorBase(pivot), _cloudTransform(cloudTransform) {}

    void PlayIdleAnimation() override {
        // FLOAT_Y_POSITION is an end height, not a distance: a cloud that starts at 0.5 rises by
        // 0.32. The duration is drawn once per call and kept for all loops.
        engine::tween::LocalMoveY(_cloudTransform, FLOAT_Y_POSITION,
                                  engine::Random::Range(RANDOM_DURATION_RANGE.x, RANDOM_DURATION_RANGE.y))
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::Tween::FOREVER, engine::LoopType::Yoyo);
    }

private:
    static constexpr float FLOAT_Y_POSITION = 0.82F;
    /// Seconds of one way up or down.
    static constexpr engine::Vec2 RANDOM_DURATION_RANGE{1.75F, 2.85F};

    engine::Node& _cloudTransform;
};

} // namespace lumbrook::hub
