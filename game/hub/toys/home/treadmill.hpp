/*
 * Declares the treadmill toy, whose two states share a single belt animation. The base calls the
 * private overrides, and these lead to Run or StopTreadmillAnim, which return the wait for their
 * state. The two track entries are kept between calls so that the speed can change without
 * replaying anything.
 */
#pragma once

#include "game/hub/toys/base/toy_spine_animator_base.hpp"

namespace lumbrook::hub {

enum class TreadmillStates { Idle, Active };
// One animation is enough, as Idle is the same one at a time scale of 0.
ENGINE_ENUM(TreadmillAnimations, Active);
/// Its animation table is the one of its rig file.
struct TreadmillAnimationData final : SpineAnimationData<TreadmillAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct TreadmillAnimationsDataHolder final : SpineAnimationsDataHolder<TreadmillAnimationData, TreadmillAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class TreadmillSpineAnimator final
    : public SpineSkeletonAnimatorBase<TreadmillAnimationsDataHolder, TreadmillAnimationData, TreadmillAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// Its belt runs while an adult runs or a blob rolls on it.
class Treadmill final : public ToySpineAnimatorBase<TreadmillSpineAnimator, TreadmillAnimationsDataHolder,
                                                    TreadmillAnimationData, TreadmillAnimations, TreadmillStates> {
public:
    // The speeds and the loop's sound are refreshed at this interval, twice a second; a longer one
    // would make them lag further behind the energy.
    static constexpr engine::Seconds ACTIVE_STATE_UPDATE_TIME = 0.5F;
    static constexpr engine::Seconds IDLE_STATE_UPDATE_TIME = 1;

    using ToySpineAnimatorBase::ToySpineAnimatorBase;

    void Init(const EnergyAccumulationDataHolder& data) override;
    void OnTouchStart() override;

private:
    engine::Seconds GetStateAction(TreadmillStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& character) override;
    // Stopping also sets _customState to Idle, and OnInteractionResumed restarts the run only from
    // that state.
    void OnInteractionInterrupted() override { StopTreadmillAnim(); }
    void OnInteractionResumed() override;

    engine::Seconds Run();
    engine::Seconds StopTreadmillAnim();
    void StartRunning(CharControllerBase& character);
    // Empties both tracks for either kind of character, so neither an adult's run on track 1 nor a
    // blob's roll on track 0 is left to make Run skip its start.
    static void TryResetCharacterAnimations(CharControllerBase& character) { EmptyTracks(character, {0, 1}); }

    const HomeToysSoundsPackData& soundsPack = HomeToysSoundsPackData::Get();
    const engine::Seconds waitForActiveState = ACTIVE_STATE_UPDATE_TIME;
    const engine::Seconds waitForIdleState = IDLE_STATE_UPDATE_TIME;
    // Assigned from Init on, because that already calls StopTreadmillAnim, and assigned again
    // whenever the belt animation is replayed.
    engine::TrackEntry _treadmillTrackEntry;
    /// It dies when anything replaces the run, whichever track that is on.
    engine::TrackEntry _runTrackEntry;
};

} // namespace lumbrook::hub
