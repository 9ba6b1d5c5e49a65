/*
 * Runs an adult's sweeping as a small state machine on top of the character's own states. When the
 * character turns idle, OnIdle walks it to the spot, takes out the broom or ends a finished
 * shuffle. From then on SetCleanState starts each step and counts it, and a timer or the arrival
 * leads to OnCleaningStepEnd, which draws the next. Delayed callbacks of a sweep or rest compare
 * _cleaningState first, since a drag can change it while they wait. EndCleaning stops the timers
 * and restores skin and walk.
 */
#include "game/hub/characters/intentions/broom_idle_intention.hpp"

#include "engine/core/random.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

using namespace engine;

using enum CharAnimations;

namespace {

// A sweep left uncut shows eight strokes, four on either side.
constexpr int STROKES_PER_SIDE = 4;
constexpr Seconds START_POSE_TIME = 2;
constexpr Seconds SWEAT_MIX = 0.4F;
/// The rest pose begins this long before the brow is wiped.
constexpr Seconds REST_POSE_LEAD = 0.8F;
// Well above MIN_DISTANCE, so that OnIdle does not take the new spot for one already reached.
constexpr float MIN_SHUFFLE = 1;
constexpr float MAX_SHUFFLE = 2.5F;
constexpr float SHUFFLE_LIMIT_ANGLE = 70;

Seconds StepTime() {
    return static_cast<Seconds>(Random::Range(5, 10));
}

} // namespace

void BroomIdleIntention::Start() {
    IntentionBase::Start();
    _isCleaningStarted = false;
    _stateChange = 0;
    StopWalkingAndReact();
}

void BroomIdleIntention::End() {
    IntentionBase::End();
    EndCleaning();
}

// Also runs when the broom never came out. The timers go first, so that no step starts after the
// tidying up.
void BroomIdleIntention::EndCleaning() {
    StopTimers();
    CharSpineAnimator& animator = _character.Animator();
    animator.FadeOut(CharAnimationTracks::Movement);
    _character.SetInitialSkin(_isCleaningStarted);
    _character.SetWalkType(CharControllerBase::WalkType::Normal);
    // Without the broom in hand there is nothing to put away, and the closing animation is left
    // out.
    if (_isCleaningStarted) {
        animator.PlayAnimation(EndAnim);
        animator.QueueLoop(Idle);
    }
}

void BroomIdleIntention::OnStateChange(IState* /*currentState*/, IState* /*newState*/) {
    if (_character.IsIdle()) {
        OnIdle();
    } else if (_character.CurrentState() == CharState::Drag) {
        SetCleanState(CleaningState::InDragState);
        // Before the broom is out a drag ends the behaviour. Afterwards the run goes on, and
        // OnIdle picks it up once the character is idle again.
        if (!_isCleaningStarted) {
            Finish();
        }
    }
}

void BroomIdleIntention::OnIdle() {
    // True on the way to the first spot and after a drag has carried the character off. This walk
    // sets the state directly instead of through SetCleanState, so it does not count as a step.
    if (DistanceTo(_value) > MIN_DISTANCE) {
        _character.Animator().FadeOutBody();
        _cleaningState = CleaningState::Walking;
        std::optional<Vec3> target;
        _character.TryWalkTo(_value, target, COVERED_CELL_TYPES);
        _value = *target;
    } else if (_isCleaningStarted) {
        // A shuffle has no timer; its end is the arrival, which comes through here.
        OnCleaningStepEnd();
    } else {
        StartCleaning();
    }
}

void BroomIdleIntention::StartCleaning() {
    _isCleaningStarted = true;
    _cleaningState = CleaningState::Cleaning;
    _character.SetCustomItemSkin(ItemTypes::Broom, false);
    _character.SetWalkType(CharControllerBase::WalkType::Broom);
    CharSpineAnimator& animator = _character.Animator();
    // Neither the fade nor the start animation gets any blending time, so the pose changes at once
    // together with the skin.
    animator.FadeOutBody(0);
    const bool isRightHanded = _currentDirection == Directions::Right;
    (isRightHanded ? animator.PlayAnimation(StartAnim) : animator.PlayMirrored(StartAnim)).SetMixDuration(0);
    animator.QueueLoop(GetIdleAnim());
    // The first counted step begins here; the state set above only marks the time until then.
    _stepTimer = After(START_POSE_TIME, [this] { SetCleanState(CleaningState::Cleaning); });
}

// One draw among the other two steps: a redraw until the step differs would take more draws from the shared
// sequence, and the rest of the world's chances with them.
void BroomIdleIntention::OnCleaningStepEnd() {
    std::vector steps{CleaningState::Cleaning, CleaningState::Resting, CleaningState::Walking};
    // After a drag the state is InDragState, which is not in the list, so nothing is removed and
    // all three steps are open.
    std::erase(steps, _cleaningState);
    SetCleanState(Random::Pick(steps));
}

void BroomIdleIntention::SetCleanState(CleaningState state) {
    _cleaningState = state;
    // Returns before the count, so a drag uses up no step.
    if (state == CleaningState::InDragState) {
        return;
    }
    StopTimers();
    // The sixth call ends the run, so at most five steps are begun: with sweep 1, rest 2, sweep 3,
    // shuffle 4 and rest 5, the next one finishes. A shuffle that finds no way counts too.
    if (++_stateChange >= MAX_STATES_CHANGE) {
        Finish();
    } else if (state == CleaningState::Cleaning) {
        Clean(StepTime(), [this] { OnCleaningStepEnd(); });
    } else if (state == CleaningState::Resting) {
        Rest(StepTime(), [this] { OnCleaningStepEnd(); });
    } else if (!Walk()) {
        // The state is already Walking, so the draw leaves out another shuffle and this cannot go
        // round in circles.
        OnCleaningStepEnd();
    }
}

void BroomIdleIntention::Clean(Seconds time, std::function<void()> callback) {
    StopTimers();
    _stepTimer = After(time, [this, callback = std::move(callback)] {
        if (_cleaningState == CleaningState::Cleaning) {
            callback();
        }
    });
    _character.Animator().FadeOut(CharAnimationTracks::Full);
    // The stroke is drawn once and kept for all four rounds; OnAnimEnd draws again for the other
    // side.
    PlayAnimFor(
        GetBroomingAnim(), STROKES_PER_SIDE, [this] { OnAnimEnd(); }, CharacterSounds::AdultSweepIdle);
}

void BroomIdleIntention::PlayAnimFor(CharAnimations animation, int loopTimes, std::function<void()> callback,
                                     std::optional<CharacterSounds> sound) {
    if (loopTimes == 0) {
        callback();
        return;
    }
    _character.TryPlaySound(sound);
    // Each completed round starts the next with one fewer: 4, 3, 2, 1, and at 0 the callback runs.
    // The callback is moved along from round to round, which is why the lambda is mutable.
    _character.Animator().PlayAnimation(animation).OnComplete(
        Run(), [this, animation, loopTimes, callback = std::move(callback), sound]() mutable {
            PlayAnimFor(animation, loopTimes - 1, std::move(callback), sound);
        });
}

void BroomIdleIntention::QueueAnimFor(CharAnimations animation, int loopTimes, std::optional<CharacterSounds> sound) {
    for (int count = 0; count < loopTimes; ++count) {
        // The sound waits for the start of its own entry. Played while queueing, all the strokes
        // would sound at once.
        _character.Animator().QueueAnimation(animation).OnStart(Run(),
                                                                [this, sound] { _character.TryPlaySound(sound); });
    }
}

void BroomIdleIntention::OnAnimEnd() {
    // A drag or the next step may have cut the strokes short.
    if (_cleaningState != CleaningState::Cleaning) {
        return;
    }
    // Has to come before the queueing, because the animations below are chosen by the current
    // side.
    ChangeDirection();
    QueueAnimFor(GetBroomingAnim(), STROKES_PER_SIDE, CharacterSounds::AdultSweepIdle);
    _character.Animator().QueueAnimation(GetIdleAnim());
}

void BroomIdleIntention::ChangeDirection() {
    CharSpineAnimator& animator = _character.Animator();
    animator.FadeOut(CharAnimationTracks::Movement);
    _currentDirection = _currentDirection == Directions::Left ? Directions::Right : Directions::Left;
    // The side has been switched by now, so this asks where the broom is going, not where it was.
    if (_currentDirection == Directions::Left) {
        animator.QueueAnimation(BroomTransitionAnim);
    } else {
        animator.QueueMirrored(BroomTransitionAnim);
    }
    // The new side's strokes blend in from the standing pose.
    animator.AddEmptyAnimation(static_cast<int>(CharAnimationTracks::Full), CharSpineAnimator::DEFAULT_MIX);
}

void BroomIdleIntention::Rest(Seconds time, std::function<void()> callback) {
    StopTimers();
    _stepTimer = After(time, [this, callback = std::move(callback)] {
        if (_cleaningState == CleaningState::Resting) {
            callback();
        }
    });
    _character.Animator().FadeOut(CharAnimationTracks::Movement);
    const TrackEntry sweat = _character.Animator().PlayAnimation(GetSweatAnim()).SetMixDuration(SWEAT_MIX);
    sweat.OnStart(Run(), [this] { PlaySound(CharacterSounds::AdultSweepInterrupt, _character.Position()); });
    // A sweat animation of 2 seconds would bring the rest pose in after 1.2. If the rest ends
    // sooner, the next step stops this timer.
    _restPoseTimer = After(sweat.Duration() - REST_POSE_LEAD, [this] {
        if (_cleaningState != CleaningState::Resting) {
            return;
        }
        _character.Animator().FadeOut(CharAnimationTracks::Movement);
        _character.Animator().QueueLoop(GetRestAnim()).SetMixDuration(CharSpineAnimator::DEFAULT_MIX);
    });
}

bool BroomIdleIntention::Walk() {
    _character.Animator().FadeOutBody();
    _value = _gridSystem.GetWorldPosition(_gridSystem.GetRandomNonRestrictedCellPositionLimitAngle(
        _character.Position(), MIN_SHUFFLE, MAX_SHUFFLE, SHUFFLE_LIMIT_ANGLE, {}, CellType::Walkable));
    std::optional<Vec3> target;
    const bool isWalking = _character.TryWalkTo(_value, target, COVERED_CELL_TYPES);
    // The walk may end somewhere other than asked. OnIdle measures against _value, so it has to
    // hold the real end, or the character would set off again on arrival.
    if (isWalking) {
        _value = *target;
    }
    return isWalking;
}

// A rest has both timers going at once, so they are stopped together; one left over would reach
// into a later step.
void BroomIdleIntention::StopTimers() {
    _stepTimer.Stop();
    _restPoseTimer.Stop();
}

CharAnimations BroomIdleIntention::BySide(CharAnimations left, CharAnimations right) const {
    return _currentDirection == Directions::Left ? left : right;
}

CharAnimations BroomIdleIntention::GetIdleAnim() const {
    return BySide(BroomIdleStandLeftAnim, BroomIdleStandRightAnim);
}

// Every call makes a new draw, so two calls in a row may give different strokes.
CharAnimations BroomIdleIntention::GetBroomingAnim() const {
    return Random::Chance(0.5F) ? BySide(BroomIdleLeft01Anim, BroomIdleRight01Anim)
                                : BySide(BroomIdleLeft02Anim, BroomIdleRight02Anim);
}

CharAnimations BroomIdleIntention::GetSweatAnim() const {
    return BySide(BroomSweatLeftAnim, BroomSweatRightAnim);
}

CharAnimations BroomIdleIntention::GetRestAnim() const {
    return BySide(BroomRestLeftAnim, BroomRestRightAnim);
}

} // namespace lumbrook::hub
