/*
 * Plays the game's clips through the mixer and checks what comes out: loud enough, not clipping,
 * not hissing, and no two alike within a test. `Audition` records one clip, measures it and
 * returns a digest, and `ExpectDistinctAndAudible` compares the digests. One test gathers the
 * sound effects from their key enums, the other the music, whose layers must also match in length.
 */
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/playback.hpp"
#include "game/claw/config/claw_resources_loader.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "tests/support/listening.hpp"

namespace lumbrook {
namespace {

using engine::Audio;
using engine::AudioClip;

/// Clips are played at this volume, so that the mixer's limiter cannot hide a peak.
constexpr float HEADROOM = 0.5f;
// One decibel below full scale: 10^(-1/20) is about 0.89.
constexpr float MINUS_ONE_DECIBEL = 0.89f;
// About -26 dB.
constexpr float FAINTEST_PEAK = 0.05f;
/// Above this, hats, shakers and bells start to hiss; the area tunes have about -25 dB there.
constexpr double HISS_HERTZ = 10000;
constexpr double MOST_HISS_DECIBELS = -22;

/// A second-order Butterworth high-pass.
class HighPass {
public:
    // `alpha` is sin(w) / 2Q with Q = 1/√2, the Butterworth value. The coefficients are divided by
    // `a0` here, so `Filter` need not do it. The other two feed-forward ones are -2 and 1 times
    // `_b0`, and are not stored.
    explicit HighPass(double hertz) {
        const double w = 2 * std::numbers::pi * hertz / Audio::SAMPLE_RATE;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double a0 = 1 + alpha;
        _b0 = (1 + std::cos(w)) / 2 / a0;
        _a1 = -2 * std::cos(w) / a0;
        _a2 = (1 - alpha) / a0;
    }

    double Filter(double x) {
        // The two previous inputs and outputs carry over from call to call, so a filter serves one
        // signal only and takes its samples in order.
        const double y = _b0 * (x - 2 * _x1 + _x2) - _a1 * _y1 - _a2 * _y2;
        _x2 = std::exchange(_x1, x);
        _y2 = std::exchange(_y1, y);
        return y;
    }

private:
    double _b0, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// The share of the energy above `HISS_HERTZ`, in decibels, of both channels together.
double HissOf(const test::Heard& heard) {
    // Two filters in a row make the edge steeper, so that less from below the limit is counted as
    // hiss.
    HighPass first(HISS_HERTZ), second(HISS_HERTZ);
    double all = 0;
    double hiss = 0;
    // The samples alternate between left and right, so each step takes one pair.
    for (std::size_t i = 0; i + 1 < heard.samples.size(); i += 2) {
        const double mono = heard.samples[i] + heard.samples[i + 1];
        const double high = second.Filter(first.Filter(mono));
        all += mono * mono;
        hiss += high * high;
    }
    // The lower bounds keep the logarithm and the division defined for silence, which gives 0 dB.
    // A hundredth of the energy gives -20 dB, which is already over the limit.
    return 10 * std::log10(std::max(hiss, 1e-9) / std::max(all, 1e-9));
}

/// Checks the level of a clip as the mixer plays it, and returns a digest of its sound.
std::size_t Audition(const AudioClip& clip) {
    EXPECT_TRUE(Audio::StartRecording());
    engine::Playback playback;
    playback.SetClip(&clip);
    playback.volume = HEADROOM;
    playback.Play();
    // Ends only when the clip does, so the playback must not loop.
    while (playback.IsPlaying()) {
        Audio::Update(0.25f);
    }
    const test::Heard heard{Audio::StopRecording()};
    // Undoes the playing volume: a clip that peaks at 0.8 is recorded at 0.4.
    const float peak = std::max(heard.Peak(0), heard.Peak(1)) / HEADROOM;
    EXPECT_GT(peak, FAINTEST_PEAK) << clip.Name() << " is all but silent";
    EXPECT_LT(peak, MINUS_ONE_DECIBEL) << clip.Name() << " clips";
    EXPECT_LT(HissOf(heard), MOST_HISS_DECIBELS) << clip.Name() << " hisses";
    // Hashes the raw bytes, two for each 16-bit sample, so only recordings that are equal to the
    // bit are sure to share a digest.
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
        // A null clip ends this function, so the clips after it are not checked.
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
        clips.push_back(claw::ClawResourcesLoader::LoadSoundtrackData(area).soundtrack);
    }
    for (const Scene scene : {Scene::Home, Scene::Yard, Scene::Beach}) {
        const HubSoundtrackData hub = HubSoundtrack(scene);
        ASSERT_TRUE(hub.soundtrack && hub.partySoundtrack);
        // The party layer must have the tune's exact length and rate, or the two would drift apart
        // as they loop.
        EXPECT_EQ(hub.partySoundtrack->Samples(), hub.soundtrack->Samples());
        EXPECT_EQ(hub.partySoundtrack->SampleRate(), hub.soundtrack->SampleRate());
        clips.insert(clips.end(), {hub.soundtrack, hub.partySoundtrack, hub.ambience.at(0)});
    }
    // The speaker's loop has to be as long as the home tune as well.
    EXPECT_EQ(AudioClip::Load("home_toys/SpeakerLoop")->Samples(), HubSoundtrack(Scene::Home).soundtrack->Samples());
    ExpectDistinctAndAudible(clips);
}

} // namespace
} // namespace lumbrook
