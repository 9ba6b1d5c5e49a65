/*
 * Declares a speaker toy with an idle and a music state, an intensity tier for the music and a
 * dance for the character that uses it. GetStateAction, FallSilent and PlayMusic return a time in
 * seconds, and the waits set up here are 5 for idle and 0.5 for music. The tier, the current dance
 * and the change timer are members, so they last from one update to the next.
 */
#pragma once

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_spine_animator_base.hpp"

#include <vector>

namespace lumbrook::hub {

// A forward declaration is enough while the class only holds a pointer; code that calls the
// handler has to include its header.
class SpeakerSoundHandler;

enum class SpeakerStates { Idle, Music };
ENGINE_ENUM(SpeakerAnimations, Idle01, Idle02, Idle03, Play01, Play02, SoundLevelOff);
/// Its animation table is the one of its rig file.
struct SpeakerAnimationData final : SpineAnimationData<SpeakerAnimations> {
    using SpineAnimationData::SpineAnimationData;
};
struct SpeakerAnimationsDataHolder final : SpineAnimationsDataHolder<SpeakerAnimationData, SpeakerAnimations> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class SpeakerSpineAnimator final
    : public SpineSkeletonAnimatorBase<SpeakerAnimationsDataHolder, SpeakerAnimationData, SpeakerAnimations> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// Plays along with the area's music while its character dances; taps make both livelier.
class Speaker final : public ToySpineAnimatorBase<SpeakerSpineAnimator, SpeakerAnimationsDataHolder,
                                                  SpeakerAnimationData, SpeakerAnimations, SpeakerStates> {
public:
    static constexpr engine::Seconds ANIM_CHANGE_DELAY = 3;
    static constexpr engine::Seconds IDLE_STATE_UPDATE_TIME = 5;
    // Two cut points leave three bands, to go with Low, Medium and High: 1.3 falls in the middle
    // one. Keep this value below the next, or the middle band vanishes.
    static constexpr float LOW_INTENSITY_MUSIC_THRESHOLD = 1.2F;
    static constexpr float MEDIUM_INTENSITY_MUSIC_THRESHOLD = 1.5F;
    static constexpr engine::Seconds MUSIC_STATE_UPDATE_TIME = 0.5F;

    using ToySpineAnimatorBase::ToySpineAnimatorBase;

    void Init(const EnergyAccumulationDataHolder& data) override;
    void OnTouchStart() override;
    void OnUpdate() override;

private:
    enum class MusicIntensity { None, Low, Medium, High };

    // The overrides from here on are private, so outside code reaches them only through the base's
    // virtual calls.
    engine::Seconds GetStateAction(SpeakerStates state) override;
    void OnInteractionStarted(CharControllerBase& character) override;
    void OnInteractionEnded(CharControllerBase& character) override;
    void OnInteractionInterrupted() override;
    void OnInteractionResumed() override;

    engine::Seconds FallSilent();
    engine::Seconds PlayMusic();
    void ChangeDance(CharControllerBase& character);
    SpeakerAnimations PickSpeakerAnimation() const;

    const HomeToysSoundsPackData& soundsPack = HomeToysSoundsPackData::Get();
    // Null until it is assigned, and this class declares no destructor that would free it.
    SpeakerSoundHandler* _speakerSound = nullptr;
    const engine::Seconds waitForIdleState = IDLE_STATE_UPDATE_TIME;
    const engine::Seconds waitForMusicState = MUSIC_STATE_UPDATE_TIME;
    // Adults and blobs share only Dance2 and Dance3, so a pick has to come from the list that fits
    // the character.
    const std::vector<CharAnimations> adultDanceAnimations{
        CharAnimations::Dance2, CharAnimations::Dance3, CharAnimations::Dance4, CharAnimations::Dance5,
        CharAnimations::Dance6, CharAnimations::Dance7, CharAnimations::Dance8};
    const std::vector<CharAnimations> blobDanceAnimations{CharAnimations::Dance1, CharAnimations::Dance2,
                                                          CharAnimations::Dance3};
    MusicIntensity _musicIntensity = MusicIntensity::None;
    // Idle is in neither dance list, so it can't be mistaken for a dance already chosen.
    CharAnimations _currentDanceAnim = CharAnimations::Idle;
    engine::TrackEntry _danceCharTrack;
    engine::TrackEntry _speakerTrack;
    engine::Seconds _timeToChangeAnim = 0;
};

} // namespace lumbrook::hub
