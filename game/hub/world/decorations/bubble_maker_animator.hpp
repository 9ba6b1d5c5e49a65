/*
 * Declares the bubble maker's skeleton types and the animator that joins skeleton, particles and
 * sound. PlayIdleAnimation is the way in; the timing lies in the private routine it starts.
 */
#pragma once

#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/world/decorations/decoration_animator_base.hpp"

namespace engine {
class ParticleSystem;
}

namespace lumbrook::hub {

ENGINE_ENUM(BubbleMakerAnimation, Idle, ShootBubbles);

struct BubbleMakerAnimationData final : SpineAnimationData<BubbleMakerAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct BubbleMakerAnimationsDataHolder final
    : SpineAnimationsDataHolder<BubbleMakerAnimationData, BubbleMakerAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class BubbleMakerSpineAnimator final
    : public SpineSkeletonAnimatorBase<BubbleMakerAnimationsDataHolder, BubbleMakerAnimationData,
                                       BubbleMakerAnimation> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// Makes a clockwork frog blow bubbles now and then.
class BubbleMakerAnimator final : public DecorationAnimatorBase {
public:
    // Shortest and longest wait in seconds, not a spread around a middle value.
    static constexpr engine::Vec2 RANDOM_DELAY_RADIUS{6.5F, 12};
    static constexpr engine::Seconds SOUND_FADE_IN_OUT_TIME = 1;
    static constexpr float SOUND_VOLUME = 0.65F;

    // In the initialisers, the name before the parentheses is the member and the one inside is the
    // parameter, although both are spelled alike.
    BubbleMakerAnimator(engine::Node& pivot, BubbleMakerSpineAnimator& spineAnimator,
                        const EffectSoundsPackData& fxSoundsPack, engine::ParticleSystem& bubblesFX)
        : DecorationAnimatorBase(pivot), _spineAnimator(spineAnimator), fxSoundsPack(fxSoundsPack),
          bubblesFX(bubblesFX) {}

    void PlayIdleAnimation() override;

private:
    // Loops until it is stopped from outside, so it must not be started without stopping the one
    // before.
    engine::Routine BlowBubbles();

    // These three are references, so what they refer to must outlive the routine.
    BubbleMakerSpineAnimator& _spineAnimator;
    const EffectSoundsPackData& fxSoundsPack;
    engine::ParticleSystem& bubblesFX;
};

} // namespace lumbrook::hub
