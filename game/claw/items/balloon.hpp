#pragma once

#include "engine/tween/tweens.hpp"
#include "game/claw/items/item_base.hpp"

namespace lumbrook::claw {

/// An item that is never won: it bursts when a claw touches it.
class Balloon final : public ItemBase {
public:
    static constexpr engine::Seconds SCALE_ANIMATION_TIME = 0.45f;
    static constexpr engine::Seconds SCALE_ANIMATION_DELAY = 0.05f;

    using ItemBase::ItemBase;

    EffectType EffectOnCollision() const override {
        return Key() == engine::NameOf(BalloonTypes::WaterBalloon) ? EffectType::WaterImpact
                                                                   : EffectType::BalloonExplode;
    }

    void AnimateScale(float scale) {
        engine::tween::Scale(GetNode(), scale, SCALE_ANIMATION_TIME)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(SCALE_ANIMATION_DELAY);
    }
};

} // namespace lumbrook::claw
