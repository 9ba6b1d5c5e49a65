#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/hub/characters/parties/spot.hpp"
#include "game/hub/world/decorations/decoration_animator_base.hpp"

namespace engine {
class ParticleSystem;
}

namespace lumbrook::hub {

ENGINE_ENUM(DiscoBallAnimation, Appear, Hide, Idle, ColorPattern1, ColorPattern2, ColorPattern3, ColorPattern4,
            ColorPattern5);

struct DiscoBallAnimationData final : SpineAnimationData<DiscoBallAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct DiscoBallAnimationsDataHolder final : SpineAnimationsDataHolder<DiscoBallAnimationData, DiscoBallAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class DiscoBallSpineAnimator final
    : public SpineSkeletonAnimatorBase<DiscoBallAnimationsDataHolder, DiscoBallAnimationData, DiscoBallAnimation> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// The party's mirror ball, which one character rides. It is out of sight until its appear animation.
class DiscoBallAnimator final : public DecorationAnimatorBase {
public:
    /// In rounds that show all five patterns once each.
    static constexpr std::size_t COLOR_PATTERN_VARIATIONS = 20;
    static constexpr engine::Seconds GLOW_ANIM_TIME = 0.65F;
    /// The glow's sprite is made large enough to be right at this scale.
    static constexpr float GLOW_SCALE = 0.11F;

    struct Definition {
        engine::Node& pivot;
        DiscoBallSpineAnimator& spineAnimator;
        engine::ParticleSystem& sparklesFX;
        engine::Node& glow;
        /// Where the rider's feet go.
        engine::Node& characterPoint;
    };

    explicit DiscoBallAnimator(const Definition& definition)
        : DecorationAnimatorBase(definition.pivot), _parts(definition),
          _characterSpot(definition.characterPoint, false) {}

    Spot& CharacterSpot() { return _characterSpot; }

    void PlayAppearAnimation() override;
    void PlayIdleAnimation() override;
    /// Gives the time that it takes.
    engine::Seconds PlayHideAnimation();
    void ToggleSparklesFX(bool isEnabled);

private:
    Definition _parts;
    Spot _characterSpot;
};

} // namespace lumbrook::hub
