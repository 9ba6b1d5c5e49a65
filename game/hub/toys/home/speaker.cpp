/*
 * Plays music and makes the character dance while the speaker is in use. In the `Music` state
 * `PlayMusic` turns the animation speed into a music intensity, and once `_timeToChangeAnim` has
 * run out it changes the dance and picks the speaker's loop anew. `OnUpdate` counts that time down
 * and passes the energy ratio to the sound. `FallSilent` sets the state to idle, which also stops
 * the countdown.
 */
#include "game/hub/toys/home/speaker.hpp"

#include "engine/core/random.hpp"
#include "game/hub/toys/home/speaker_sound_handler.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds MIX_DURATION = 0.25F;
constexpr int DANCE_TRACK = 1;

// Draws until the result differs from `current`. The list needs at least one other dance, or the
// loop never ends; a `current` that isn't in the list lets the first draw through.
CharAnimations PickOtherThan(std::span<const CharAnimations> dances, CharAnimations current) {
    CharAnimations picked = current;
    while (picked == current) {
        picked = Random::Pick(dances);
    }
    return picked;
}

} // namespace

void Speaker::Init(const EnergyAccumulationDataHolder& data) {
    ToySpineAnimatorBase::Init(data);
    FallSilent();
    auto handler = std::make_unique<SpeakerSoundHandler>(SoundManager::Instance(), GetNode().Position(),
                                                         TOY_LOOPING_SOUND_LEVEL_BASE, TOY_LOOPING_SOUND_LEVEL_MAX);
    // Taken before the move, which hands over ownership: this plain pointer keeps the calls that
    // `SpeakerSoundHandler` adds within reach.
    _speakerSound = handler.get();
    SetSoundHandler(std::move(handler));
}

void Speaker::OnTouchStart() {
    ToySpineAnimatorBase::OnTouchStart();
    _danceCharTrack.SetTimeScale(AnimationSpeed());
    _speakerTrack.SetTimeScale(AnimationSpeed());
}

void Speaker::OnUpdate() {
    if (_customState == SpeakerStates::Music) {
        _timeToChangeAnim -= Time::Delta();
        SoundHandler().Update(AccumulatedEnergyRatio());
    }
}

Seconds Speaker::GetStateAction(SpeakerStates state) {
    return state == SpeakerStates::Music ? PlayMusic() : FallSilent();
}

void Speaker::OnInteractionStarted(CharControllerBase& character) {
    // Zero makes the first `PlayMusic` pick a dance at once.
    _timeToChangeAnim = 0;
    _customState = SpeakerStates::Music;
    _speakerSound->PlaySound(HomeToySound::SpeakerLoop, soundsPack, TOY_LOOPING_SOUND_LEVEL_BASE);
    _speakerSound->SyncToSoundtrack();
    EmptyTracks(character, {0});
}

void Speaker::OnInteractionEnded(CharControllerBase& character) {
    FallSilent();
    character.Animator().ClearTrackAndResetPose(DANCE_TRACK);
}

void Speaker::OnInteractionInterrupted() {
    FallSilent();
    if (CharControllerBase* character = MainChar()) {
        character->Animator().ClearTrackAndResetPose(DANCE_TRACK);
    }
}

void Speaker::OnInteractionResumed() {
    if (CharControllerBase* character = MainChar()) {
        character->Animator().PlayAnimation(CharAnimations::Idle, 0, true);
        _customState = SpeakerStates::Music;
    }
}

Seconds Speaker::FallSilent() {
    _customState = SpeakerStates::Idle;
    _musicIntensity = MusicIntensity::None;
    Animator().PlayAnimation(SpeakerAnimations::Idle03).SetMixDuration(MIX_DURATION);
    return waitForIdleState;
}

Seconds Speaker::PlayMusic() {
    // Each limit belongs to the lower level: a speed equal to the low threshold still counts as
    // `Low`.
    if (AnimationSpeed() <= LOW_INTENSITY_MUSIC_THRESHOLD) {
        _musicIntensity = MusicIntensity::Low;
    } else {
        _musicIntensity =
            AnimationSpeed() <= MEDIUM_INTENSITY_MUSIC_THRESHOLD ? MusicIntensity::Medium : MusicIntensity::High;
    }
    // The time may run out between two steps, and the change then waits for the next one. The
    // intensity is worked out on each step, but the speaker's loop follows it only here.
    if (_timeToChangeAnim <= 0) {
        ChangeDance(*MainChar());
        if (const SpeakerAnimations next = PickSpeakerAnimation(); !Animator().IsAnimationPlayedOnTrack(next, 0)) {
            _speakerTrack = Animator().PlayAnimation(next, 0, true);
        }
        _timeToChangeAnim = ANIM_CHANGE_DELAY;
    }
    // Both tracks take the current speed on each step, not just after a change of dance.
    for (const TrackEntry& entry : {_danceCharTrack, _speakerTrack}) {
        entry.SetMixDuration(MIX_DURATION).SetTimeScale(AnimationSpeed());
    }
    return waitForMusicState;
}

void Speaker::ChangeDance(CharControllerBase& character) {
    _currentDanceAnim = character.IsAdult() ? PickOtherThan(adultDanceAnimations, _currentDanceAnim)
                                            : PickOtherThan(blobDanceAnimations, _currentDanceAnim);
    _danceCharTrack = character.Animator().PlayAnimation(_currentDanceAnim, DANCE_TRACK, true);
}

SpeakerAnimations Speaker::PickSpeakerAnimation() const {
    switch (_musicIntensity) {
    case MusicIntensity::Medium: return SpeakerAnimations::Play01;
    case MusicIntensity::High: return SpeakerAnimations::Play02;
    default: return Random::Chance(0.5F) ? SpeakerAnimations::Idle01 : SpeakerAnimations::Idle02;
    }
}

} // namespace lumbrook::hub
