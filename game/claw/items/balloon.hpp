#pragma once

#include "engine/tween/tweens.hpp"
#include "game/claw/items/item_kind.hpp"

namespace lumbrook::claw {

/// An item that is never won: it bursts when a claw touches it.
class Balloon final : public ItemBase {
public:
    static constexpr engine::Seconds SCALE_ANIMATION_TIME = 0.45f;
    static constexpr engine::Seconds SCALE_ANIMATION_DELAY = 0.05f;

    template <class... Args>
    explicit Balloon(const ItemTemplate& itemTemplate, Args&&... args)
        : ItemBase(itemTemplate, std::forward<Args>(args)...),
          _balloonType(KindOfItem<BalloonTypes>(itemTemplate.key)) {}

    BalloonTypes BalloonType() const { return _balloonType; }
    std::string Key() const override { return std::string(engine::NameOf(_balloonType)); }
    EffectType EffectOnCollision() const override {
        return _balloonType == BalloonTypes::WaterBalloon ? EffectType::WaterImpact : EffectType::BalloonExplode;
    }

    void AnimateScale(float scale) {
        engine::tween::Scale(GetNode(), scale, SCALE_ANIMATION_TIME)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(SCALE_ANIMATION_DELAY);
    }

private:
    BalloonTypes _balloonType;
};

} // namespace lumbrook::claw
