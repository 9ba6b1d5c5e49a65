/*
 * Chooses the burst effect by kind and offers a scale tween on the item's node.
 */
#pragma once

#include "engine/tween/tweens.hpp"
#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// An item that is never won: it bursts when a claw touches it.
class Balloon final : public ItemOfKind<BalloonTypes> {
public:
    static constexpr engine::Seconds SCALE_ANIMATION_TIME = 0.45f;
    static constexpr engine::Seconds SCALE_ANIMATION_DELAY = 0.05f;

    using ItemOfKind::ItemOfKind;

    BalloonTypes BalloonType() const { return KindOfItem(); }
    EffectType EffectOnCollision() const override {
        // Kinds other than WaterBalloon share BalloonExplode, so a member added to the enumeration
        // bursts that way too.
        return KindOfItem() == BalloonTypes::WaterBalloon ? EffectType::WaterImpact : EffectType::BalloonExplode;
    }

    void AnimateScale(float scale) {
        // Ends 0.5 s after the call, delay included; OutBack swings past `scale` before settling
        // on it.
        engine::tween::Scale(GetNode(), scale, SCALE_ANIMATION_TIME)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(SCALE_ANIMATION_DELAY);
    }
};

} // namespace lumbrook::claw
