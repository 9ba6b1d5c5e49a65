#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sound_keys.hpp"
#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

namespace lumbrook::hub {

/// An adult walks to a spot, takes out a broom, and sweeps, rests and shuffles on by turns. The value is where it is
/// heading. Once the broom is out, a drag only interrupts the work.
class BroomIdleIntention final : public IntentionBase<engine::Vec3> {
public:
    static constexpr int MAX_STATES_CHANGE = 6;
    static constexpr float MIN_DISTANCE = 0.2F;

    static constexpr CharAnimations StartAnim = CharAnimations::BroomStart;
    static constexpr CharAnimations EndAnim = CharAnimations::BroomEnd;
    static constexpr CharAnimations BroomRestLeftAnim = CharAnimations::BroomRestLeft;
    static constexpr CharAnimations BroomRestRightAnim = CharAnimations::BroomRestRight;
    static constexpr CharAnimations BroomSweatLeftAnim = CharAnimations::BroomSweatLeft;
    static constexpr CharAnimations BroomSweatRightAnim = CharAnimations::BroomSweatRight;
    static constexpr CharAnimations BroomIdleLeft01Anim = CharAnimations::BroomIdleLeft01;
    static constexpr CharAnimations BroomIdleLeft02Anim = CharAnimations::BroomIdleLeft02;
    static constexpr CharAnimations BroomIdleRight01Anim = CharAnimations::BroomIdleRight01;
    static constexpr CharAnimations BroomIdleRight02Anim = CharAnimations::BroomIdleRight02;
    static constexpr CharAnimations BroomTransitionAnim = CharAnimations::BroomTransition;
    /// No step plays it.
    static constexpr CharAnimations BroomIdleStandFrontAnim = CharAnimations::BroomIdleStandFront;
    static constexpr CharAnimations BroomIdleStandLeftAnim = CharAnimations::BroomIdleStandLeft;
    static constexpr CharAnimations BroomIdleStandRightAnim = CharAnimations::BroomIdleStandRight;

    using IntentionBase::IntentionBase;

    void Start() override;
    void End() override;
    void OnStateChange(IState* currentState, IState* newState) override;

private:
    enum class CleaningState { Cleaning, Resting, Walking, InDragState };

    void OnIdle();
    void StartCleaning();
    void OnCleaningStepEnd();
    void SetCleanState(CleaningState state);
    /// Sweeps for `time`, and then calls back unless another step has begun.
    void Clean(engine::Seconds time, std::function<void()> callback);
    /// Plays the animation `loopTimes` times, each with the sound, and then calls back.
    void PlayAnimFor(CharAnimations animation, int loopTimes, std::function<void()> callback,
                     std::optional<CharacterSounds> sound);
    void QueueAnimFor(CharAnimations animation, int loopTimes, std::optional<CharacterSounds> sound);
    /// Turns and sweeps the other side.
    void OnAnimEnd();
    /// Tosses the broom to the other hand, ready to sweep the other side.
    void ChangeDirection();
    void Rest(engine::Seconds time, std::function<void()> callback);
    bool Walk();
    void EndCleaning();
    void StopTimers();

    CharAnimations BySide(CharAnimations left, CharAnimations right) const;
    CharAnimations GetIdleAnim() const;
    CharAnimations GetBroomingAnim() const;
    CharAnimations GetSweatAnim() const;
    CharAnimations GetRestAnim() const;

    /// Kept from run to run.
    Directions _currentDirection = Directions::Left;
    CleaningState _cleaningState = CleaningState::Cleaning;
    int _stateChange = 0;
    bool _isCleaningStarted = false;
    engine::RoutineHandle _stepTimer;
    engine::RoutineHandle _restPoseTimer;
};

} // namespace lumbrook::hub
