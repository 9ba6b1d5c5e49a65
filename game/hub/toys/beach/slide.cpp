/*
 * Moves one character round a loop of three steps: run to the ladder, leap up, slide down. A step
 * starts its tweens and animations, sets the step that follows and returns how long the sequence
 * should wait. The steps depend on each other: the leap starts one flight that covers the way down
 * as well, so the slide step adds just the pose, the lean, the sound and the toy's squash.
 */
#include "game/hub/toys/beach/slide.hpp"

#include "engine/tween/tweens.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_ball.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float ADULT_RUN_STRETCH = 1.25F;
constexpr float BLOB_RUN_STRETCH = 1.15F;
constexpr float SLIDE_PACE = 1.5F;

void LeanAndReturn(Node& node, Vec3 rotation, Vec3 scale, Seconds duration) {
    // Two yoyo loops of half the duration go out and come back: of 0.6 seconds, 0.3 each way.
    tween::Rotate(node, rotation, duration / 2).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
    tween::Scale(node, scale, duration / 2).SetEase(Ease::InSine).SetLoops(2, LoopType::Yoyo);
}

} // namespace

void Slide::Init(const EnergyAccumulationDataHolder& energyAccumulationData) {
    ToyStatesManagerBase::Init(energyAccumulationData);
    // The steps use these stored points, so the slide has to stay where it is after Init.
    runPathPositions = FlightPositions(runPath);
    slidePathPositions = FlightPositions(slidePath);
}

Seconds Slide::GetStateAction(SlideStates state) {
    CharControllerBase& character = *MainChar();
    if (state == SlideStates::RunToLadder) {
        return OnRunToLadderState(character);
    }
    return state == SlideStates::ClimbUp ? OnClimbUpState(character) : OnSlideState(character);
}

void Slide::OnInteractionStarted(CharControllerBase& character) {
    EmptyTracks(character);
    _customState = SlideStates::RunToLadder;
}

void Slide::OnInteractionResumed() {
    // The slide step starts no flight of its own, so resuming there would leave the character
    // without its way down. The round begins again with the run.
    if (_customState == SlideStates::Slide) {
        _customState = SlideStates::RunToLadder;
    }
}

Seconds Slide::OnRunToLadderState(CharControllerBase& character) {
    const bool isAdult = character.IsAdult();
    EmptyTracks(character, {0});
    const TrackEntry run =
        character.Animator().PlayAnimation(isAdult ? CharAnimations::RightRun : CharAnimations::RightWalk, 0, false);
    run.SetTimeScale(AnimationSpeed());
    character.Animator()
        .QueueAnimation(isAdult ? CharAnimations::LeftWalk : CharAnimations::IdleLeft, 0, false, 0)
        .SetTimeScale(AnimationSpeed());

    // Earlier tweens on the node end first, or they would go on writing over the reset transform
    // and the new run.
    tween::Kill(character.GetNode());
    ResetCharTransform(Entry::Main, false, true, true);
    // The move outlasts the run clip: for an adult, a clip of 1 second gives 1.25 at a scale of 1,
    // and the clip queued above follows for the rest.
    const Seconds duration =
        run.Duration() * AnimationDurationScale() * (isAdult ? ADULT_RUN_STRETCH : BLOB_RUN_STRETCH);
    tween::MoveAlong(character.GetNode(), FlightAlong(runPathPositions), duration).SetEase(Ease::OutSine);
    _customState = SlideStates::ClimbUp;
    return duration;
}

Seconds Slide::OnClimbUpState(CharControllerBase& character) {
    character.Animator().ClearTrackAndResetPose(0);
    EmptyTracks(character, {1});
    const TrackEntry leap = character.Animator().PlayAnimation(CharAnimations::InAir01, 0, false);
    leap.SetTimeScale(AnimationSpeed());

    tween::Kill(character.GetNode());
    ResetCharTransform(Entry::Main, false, true, true);
    const Seconds leapTime = leap.Duration() / 2 * AnimationDurationScale();
    // The slide pose starts early by a fifth of the slide time. With a leap of 0.5 seconds and a
    // slide of 1, this step lasts 0.3 and the next 1.2, which together match the flight of 1.5.
    // The leap has to be longer than that fifth for the duration to stay above zero.
    const Seconds duration = leapTime - IN_AIR_ANIMATION_OFFSET * SlideTime(character);
    LeanAndReturn(character.GetNode(), charRotationOnJump, charScaleOnJump, duration);
    tween::MoveAlong(character.GetNode(), FlightAlong(slidePathPositions), leapTime + SlideTime(character))
        .SetEase(Ease::OutQuad);
    PlaySound(BeachToySound::SlideJump);
    _customState = SlideStates::Slide;
    return duration;
}

Seconds Slide::OnSlideState(CharControllerBase& character) {
    EmptyTracks(character, {1});
    character.Animator().PlayAnimation(CharAnimations::OverlapMerge, 0, false).SetTimeScale(AnimationSpeed());
    ResetCharTransform(Entry::Main, false, true, true);
    const Seconds duration = SlideTime(character) * (1 + IN_AIR_ANIMATION_OFFSET);
    // The character's tweens are not killed in this step, because the flight begun by the leap is
    // still under way.
    LeanAndReturn(character.GetNode(), charRotationOnSlide, charScaleOnSlide, duration);

    tween::Kill(ScalableTransform());
    // A killed squash may stop part way; going back to 1 keeps the next one from starting at a
    // distorted size.
    ScalableTransform().SetLocalScale(1);
    tween::Scale(ScalableTransform(), toyScaleOnSlide, duration / 3).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
    PlaySound(BeachToySound::Slide);
    _customState = SlideStates::RunToLadder;
    return duration;
}

Seconds Slide::SlideTime(CharControllerBase& character) const {
    // At a duration scale of 1, a clip of 1.5 seconds gives 1 second.
    return character.Animator().GetAnimationDuration(CharAnimations::OverlapMerge) / SLIDE_PACE *
           AnimationDurationScale();
}

void Slide::PlaySound(BeachToySound sound) const {
    SoundHandler().PlaySound(soundsPack.Clips(sound), 1, soundsPack.MixerGroup());
}

} // namespace lumbrook::hub
