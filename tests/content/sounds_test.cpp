#include <set>

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/playback.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "tests/support/listening.hpp"

namespace lumbrook {
namespace {

using engine::Audio;
using engine::AudioClip;

/// Clips are played at this volume, so that the mixer's limiter cannot hide a peak.
constexpr float HEADROOM = 0.5f;
constexpr float MINUS_ONE_DECIBEL = 0.89f;
constexpr float FAINTEST_PEAK = 0.05f;

/// Checks the level of a clip as the mixer plays it, and returns a digest of its sound.
std::size_t Audition(const AudioClip& clip) {
    EXPECT_TRUE(Audio::StartRecording());
    engine::Playback playback;
    playback.SetClip(&clip);
    playback.volume = HEADROOM;
    playback.Play();
    while (playback.IsPlaying()) {
        Audio::Update(0.25f);
    }
    const test::Heard heard{Audio::StopRecording()};
    const float peak = std::max(heard.Peak(0), heard.Peak(1)) / HEADROOM;
    EXPECT_GT(peak, FAINTEST_PEAK) << clip.Name() << " is all but silent";
    EXPECT_LT(peak, MINUS_ONE_DECIBEL) << clip.Name() << " clips";
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(heard.samples.data()), 2 * heard.samples.size()});
}

template <class... Keys>
std::vector<PackSound> SoundsOf() {
    std::vector<PackSound> sounds;
    (sounds.insert(sounds.end(), engine::ValuesOf<Keys>().begin(), engine::ValuesOf<Keys>().end()), ...);
    return sounds;
}

void ExpectDistinctAndAudible(const std::vector<const AudioClip*>& clips) {
    std::set<std::size_t> digests;
    for (const AudioClip* clip : clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(digests.insert(Audition(*clip)).second) << clip->Name() << " is a copy of another clip";
    }
}

TEST(Sounds, EveryKeyHasClipsOfItsOwn) {
    std::vector<const AudioClip*> clips;
    for (const PackSound sound :
         SoundsOf<BeachToySound, CapsuleSounds, CharacterSounds, ClawGameSound, ClawSound, ClawUISound, EffectSound,
                  GiftBoxSound, HomeToySound, HubSound, HubUISound, PartySound, UISounds, YardToySound>()) {
        // The pack's warning names the key.
        EXPECT_NE(sound.pack->Pick(sound.key), nullptr);
        clips.insert(clips.end(), sound.Clips().begin(), sound.Clips().end());
    }
    for (const char* name : {"logo/Logo", "club/ButtonClick", "club/Cheer", "club/Wrong"}) {
        clips.push_back(AudioClip::Load(name));
    }
    ExpectDistinctAndAudible(clips);
}

TEST(Sounds, EverySceneHasItsOwnMusicAndLayersMatchTheirTune) {
    std::vector<const AudioClip*> clips = {SceneSoundtrack(Scene::Intro).soundtrack,
                                           SceneSoundtrack(Scene::Map).soundtrack};
    for (const HubAreaType area : {HubAreaType::Home, HubAreaType::Yard, HubAreaType::Beach}) {
        clips.push_back(ClawGameSoundtrack(area).soundtrack);
    }
    for (const Scene scene : {Scene::Home, Scene::Yard, Scene::Beach}) {
        const HubSoundtrackData hub = HubSoundtrack(scene);
        ASSERT_TRUE(hub.soundtrack && hub.partySoundtrack);
        EXPECT_EQ(hub.partySoundtrack->Samples(), hub.soundtrack->Samples());
        EXPECT_EQ(hub.partySoundtrack->SampleRate(), hub.soundtrack->SampleRate());
        clips.insert(clips.end(), {hub.soundtrack, hub.partySoundtrack, hub.ambience.at(0)});
    }
    EXPECT_EQ(AudioClip::Load("home_toys/SpeakerLoop")->Samples(), HubSoundtrack(Scene::Home).soundtrack->Samples());
    ExpectDistinctAndAudible(clips);
}

} // namespace
} // namespace lumbrook
