/*
 * Declares a two-seat roundabout on top of the shared rigged toy base, together with the animation
 * types that base is built from. It has a single state, whose action plays one turn and returns
 * the wait until the next. The timing of the current turn is kept in members, because the riders'
 * depth is derived from it on each late update.
 */
#pragma once

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_spine_animator_base.hpp"

namespace lumbrook::hub {

enum class SpinnerState { Spinning };
ENGINE_ENUM(SpinnerAnimation, Active, ActiveTilting, Click, Idle);
/// Its animation table is the one of its rig file.
struct SpinnerAnimationData final : SpineAnimationData<SpinnerAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct SpinnerAnimationsDataHolder final : SpineAnimationsDataHolder<SpinnerAnimationData, SpinnerAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class SpinnerSpineAnimator final
    : public SpineSkeletonAnimatorBase<SpinnerAnimationsDataHolder, SpinnerAnimationData, SpinnerAnimation> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// A roundabout for two. Its seats follow bones from side to side, and it moves the riders in depth itself.
class Spinner final : public ToySpineAnimatorBase<SpinnerSpineAnimator, SpinnerAnimationsDataHolder,
                                                  SpinnerAnimationData, SpinnerAnimation, SpinnerState> {
public:
    // Half the span of the cosine's phase in radians, not turns per second: a turn sweeps from -2
    // to 2.
    static constexpr float SPIN_FREQUENCY = 2;
    static constexpr float SPIN_AMPLITUDE = 0.6F;
    // Added to z after the cosine. With both offsets the main rider moves between -0.1 and 0.75
    // from its seat and the second between -0.15 and 0.7, nearly the same span.
    static constexpr float SPIN_OFFSET_1 = 0.5F;
    static constexpr float SPIN_OFFSET_2 = 0.1F;

    using ToySpineAnimatorBase::ToySpineAnimatorBase;

    void Init(const EnergyAccumulationDataHolder& data) override;
    void OnTouchEnd() override;
    void OnLateUpdate() override;

private:
    engine::Seconds GetStateAction(SpinnerState state) override;
    engine::Seconds OnSpinState();
    static void ClearAnimationTracks(CharControllerBase& character) { EmptyTracks(character, {0, 2}); }
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;
    void OnInteractionResumed() override;

    engine::TrackEntry PlayRiderAnimation(Entry entry, CharAnimations animation, bool loop);
    // The multiplier's sign sets the direction in depth, while the offset is added unscaled.
    void SetCharPosToEntryTarget(Entry entry, float multiplier, float offset);

    const YardToysSoundsPackData& _soundsPack = YardToysSoundsPackData::Get();
    // A double, so that the difference to the clock is taken before it is narrowed to float.
    double _spinStateStartTime = 0;
    engine::Seconds _spinStateDuration = 0;
    // Both defaults hold only until Init draws the poses.
    CharAnimations _mainEntryAnimation = CharAnimations::SpinnerSit;
    CharAnimations _secondEntryAnimation = CharAnimations::SpinnerSit;
};

} // namespace lumbrook::hub
