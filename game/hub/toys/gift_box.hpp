#pragma once

#include "engine/text/text_style.hpp"
#include "game/foundation/effects/gift_box/gift_box_visual_pattern.hpp"
#include "game/hub/toys/gift_box_base.hpp"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace lumbrook {
class GiftBoxVisual;
}

namespace lumbrook::hub {

/// A wrapped toy with a swinging price tag, which is green when the player can pay. It is destroyed some time after it
/// is opened, so keep it by a `Ref`.
class GiftBox final : public GiftBoxBase {
public:
    static constexpr engine::Seconds IDLE_ANIMATION_DURATION = 1.05F;
    static constexpr float IDLE_ANIMATION_SCALE = 1.025F;
    static constexpr engine::Seconds PRICE_TAG_ANIMATION_DELAY = 0.1F;
    static constexpr engine::Vec3 PRICE_TAG_ROTATION{45, 0, -20};

    /// The tag's look for one colour: its sprite and the outline of the price on it.
    struct PriceTagVisual {
        const char* sprite;
        engine::TextOutline outline;
    };

    struct Parts {
        /// The tag's hinge; its parent holds the whole tag.
        engine::Node& priceTagPivot;
        GiftBoxVisual& skeleton;
        engine::SpriteRenderer& priceTagRend;
        /// Shows the price.
        engine::WorldText& amountDisplay;
        /// Takes the outline of the tag's colour. It may be the text that shows the price.
        engine::WorldText& priceText;
    };

    GiftBox(const WorldObjectDefinition& definition, const Parts& parts) : GiftBoxBase(definition), _parts(parts) {}

    void Init(ToyType toy, int price, GiftBoxVisualPattern pattern, bool isInWater);
    void UpdatePriceTagVisuals();
    void Open();

    float ScaleOnTouch() const override;
    void PlayScaleUpAnimation() override;
    void PlayScaleDownAnimation() override;

private:
    void OnScaleDownAnimationComplete() override;
    void PlayIdlePulse();

    Parts _parts;
    /// When the player can pay, and when not.
    const PriceTagVisual greenTagVisual{"toys/fittings/tag_green", {7, engine::Color::Hex(0x237547)}};
    const PriceTagVisual redTagVisual{"toys/fittings/tag_red", {7, engine::Color::Hex(0xa3243f)}};
    /// It stands in water.
    bool _isCustomMaterialApplied = false;
};

} // namespace lumbrook::hub
