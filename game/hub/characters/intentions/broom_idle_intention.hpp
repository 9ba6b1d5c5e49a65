#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

namespace lumbrook::hub {

/// An adult walks to a spot, takes out a broom, and sweeps, rests and shuffles on by turns. The value is where it is
/// heading. Once the broom is out, a drag only interrupts the work.
class BroomIdleIntention final : public IntentionBase<engine::Vec3> {
public:
    using IntentionBase::IntentionBase;

    void Start() override;
    void End() override;
    void OnStateChange() override;

private:
    enum class CleaningState { Cleaning, Resting, Walking, InDragState };

    void OnIdle();
    void StartCleaning();
    void OnCleaningStepEnd();
    void SetCleanState(CleaningState state);
    void Clean();
    void Sweep(CharAnimations stroke, int strokesLeft);
    void SweepOtherSide();
    void Rest();
    bool Walk();
    void StopTimers();

    CharAnimations BySide(CharAnimations left, CharAnimations right) const;
    CharAnimations GetIdleAnim() const;
    CharAnimations GetBroomingAnim() const;

    /// Kept from run to run.
    Directions _currentDirection = Directions::Left;
    CleaningState _cleaningState = CleaningState::Cleaning;
    int _stateChange = 0;
    bool _isCleaningStarted = false;
    engine::RoutineHandle _stepTimer;
    engine::RoutineHandle _restPoseTimer;
};

} // namespace lumbrook::hub
