/*
 * Tests the mixer by playing generated tones and a few real clips, then examining the recorded
 * samples or the sources' positions. `PlayTone` writes a tone to a file and plays it on a new
 * node, `test::Listen` supplies a recording, and `Cycles` counts the waves in it. The tests cover
 * timing, pitch, volume, seeking, pausing, streaming and spatial sound.
 */
#include "engine/audio/audio.hpp"

#include <filesystem>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/direct_audio.hpp"
#include "engine/core/paths.hpp"
#include "engine/render/camera.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/listening.hpp"

namespace engine {
namespace {

constexpr float TONE_LEVEL = 0.25f;
// A whole number of cycles per second, so a tone of whole seconds ends where it starts and loops
// without a jump.
constexpr int TONE_HERTZ = 441;
// The tones' lengths, in seconds.
constexpr int SHORT = 1;
constexpr int STREAMED = 6;
/// Dither alone.
constexpr float SILENCE = 0.0002f;

std::vector<std::int16_t> ToneSamples(int seconds) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < seconds * Audio::SAMPLE_RATE; ++i) {
        const double angle = 2 * std::numbers::pi * TONE_HERTZ * i / Audio::SAMPLE_RATE;
        // Each value goes in twice, once for the left channel and once for the right.
        samples.insert(samples.end(), 2, static_cast<std::int16_t>(std::sin(angle) * TONE_LEVEL * 32768));
    }
    return samples;
}

AudioSource& Play(const AudioClip* clip) {
    auto& source = test::AddNode().Add<AudioSource>(clip);
    source.Play();
    return source;
}

// The file is named after the length, so tones of equal length write the same one: `PlayTone(1)`
// writes `1.wav`.
AudioSource& PlayTone(int seconds) {
    std::filesystem::create_directories(paths::Data());
    const std::string path = paths::Data(std::to_string(seconds) + ".wav");
    EXPECT_TRUE(Audio::WriteWav(path, ToneSamples(seconds)));
    return Play(AudioClip::FromFile(path, "tone"));
}

// Counts the upward crossings of 1000 in the left channel. That level lies far above the dither,
// which stays near 7, and well below the tone's peak of 8192, so noise around zero is not counted.
int Cycles(const test::Heard& heard) {
    int cycles = 0;
    for (std::size_t i = 2; i < heard.samples.size(); i += 2) {
        cycles += heard.samples[i - 2] < 1000 && heard.samples[i] >= 1000 ? 1 : 0;
    }
    return cycles;
}

// At 60 frames a second, the normal tone lasts 60 frames and the one at double pitch 30. So the
// fast one still plays after 29 frames and is over by 59, when the normal one still plays. After
// 61, the normal one has ended and the loop is one frame into its second round.
TEST(Audio, EndsOnTimeWithoutAnOutput) {
    AudioSource& normal = PlayTone(SHORT);
    AudioSource& fast = PlayTone(SHORT);
    AudioSource& loop = PlayTone(SHORT);
    fast.SetPitch(2);
    loop.SetLooping(true);
    test::StepFrames(29);
    EXPECT_TRUE(fast.IsPlaying());
    test::StepFrames(30);
    EXPECT_FALSE(fast.IsPlaying());
    EXPECT_TRUE(normal.IsPlaying());
    test::StepFrames(2);
    EXPECT_FALSE(normal.IsPlaying());
    EXPECT_NEAR(loop.TimeSamples(), Audio::SAMPLE_RATE / 60.0, 1);
    loop.GetNode().SetActive(false);
    EXPECT_FALSE(loop.IsPlaying());
}

TEST(Audio, PitchIsHeardAndLoopsHaveNoGap) {
    for (const int seconds : {SHORT, STREAMED}) {
        AudioSource& source = PlayTone(seconds);
        source.SetLooping(true);
        source.SetPitch(2);
        // Seven seconds at double pitch use fourteen seconds of tone, so both lengths pass their
        // loop point. The expected count is 7 * 2 * 441 = 6174, and a gap at the joins would lower
        // it.
        EXPECT_NEAR(Cycles(test::Listen(7)), 7 * 2 * TONE_HERTZ, 1) << seconds;
        // Otherwise this tone would also sound in the next round's recording.
        source.Stop();
    }
}

TEST(Audio, SourceGroupAndListenerLevelsMultiply) {
    struct Case {
        float volume, decibels, listener, gain;
    };
    AudioGroup group;
    AudioSource& source = PlayTone(STREAMED);
    source.SetGroup(&group);
    // The gain is volume times 10^(decibels / 20) times listener volume: the third row gives 2 *
    // 0.1 * 0.5 = 0.1. At -80 dB, nothing but dither may be left.
    for (const Case& row : {Case{1, 0, 1, 1}, {2, 0, 1, 2}, {2, -20, 0.5f, 0.1f}, {2, -80, 1, 0}, {1, 0, 0, 0}}) {
        source.SetVolume(row.volume);
        group.SetDecibels(row.decibels);
        Audio::SetListenerVolume(row.listener);
        EXPECT_NEAR(test::Listen(0.1f).Peak(), TONE_LEVEL * row.gain, SILENCE + 0.005f * row.gain) << row.gain;
    }
}

TEST(Audio, SeekingWrapsRoundTheClipAndAnEmptyClipStaysSilent) {
    std::filesystem::create_directories(paths::Data());
    const auto clipOf = [](int samples) {
        const std::string path = paths::Data(std::to_string(samples) + "samples.wav");
        EXPECT_TRUE(Audio::WriteWav(path, std::vector<std::int16_t>(samples * 2)));
        return AudioClip::FromFile(path, "short");
    };
    const struct {
        int clipSamples;
        int seek;
        // Seeking past the end wraps, so 250 in a clip of 100 gives 50. A negative position
        // becomes 0 and does not wrap to 70, and an empty clip stays at 0, where a plain remainder
        // would divide by zero.
        int position;
    } cases[] = {{100, 250, 50}, {100, 99, 99}, {100, -30, 0}, {0, 250, 0}};
    for (const auto& c : cases) {
        const AudioClip* clip = clipOf(c.clipSamples);
        ASSERT_NE(clip, nullptr);
        auto& source = test::AddNode().Add<AudioSource>(clip);
        source.SetTimeSamples(c.seek);
        EXPECT_EQ(source.TimeSamples(), c.position) << c.clipSamples << " samples, seeking " << c.seek;
        source.Play();
        // An empty clip must not count as playing, even right after `Play`.
        EXPECT_EQ(source.IsPlaying(), c.clipSamples > 0) << c.clipSamples << " samples";
    }
    test::StepFrames(2);
}

TEST(Audio, ListenerPauseHoldsSourcesButNotDirectAudio) {
    AudioSource& source = PlayTone(SHORT);
    test::StepSeconds(0.5f);
    const int position = source.TimeSamples();
    Audio::SetListenerPaused(true);
    EXPECT_LT(test::Listen(1).Peak(), SILENCE);
    // The source is held and not merely muted: its position is the same after a second of
    // listening.
    EXPECT_EQ(source.TimeSamples(), position);

    ASSERT_TRUE(Audio::StartRecording());
    DirectAudio direct;
    direct.Queue(ToneSamples(SHORT), Audio::SAMPLE_RATE);
    test::StepSeconds(0.2f);
    EXPECT_NEAR(test::Heard{Audio::StopRecording()}.Peak(), TONE_LEVEL, 0.01f);

    Audio::SetListenerPaused(false);
    EXPECT_NEAR(Cycles(test::Listen(1)), TONE_HERTZ / 2.0, 2);
}

// Records the tune twice, once on a single source and once handed over to a second source after
// three seconds. If the seek is exact to the sample, subtracting one recording from the other
// leaves only dither.
TEST(Audio, AStreamSeeksToTheVerySampleOfAnother) {
    const AudioClip* tune = AudioClip::Load("music/home");
    const auto record = [&](bool handOver) {
        Audio::StartRecording();
        AudioSource& first = Play(tune);
        test::StepSeconds(3);
        AudioSource& last = handOver ? Play(tune) : first;
        if (handOver) {
            // Adding a whole clip length makes the seek wrap, which should lead to the same
            // sample.
            last.SetTimeSamples(first.TimeSamples() + tune->Samples());
            first.Stop();
        }
        test::StepSeconds(1);
        last.Stop();
        return Audio::StopRecording();
    };
    const std::vector<std::int16_t> straight = record(false);
    test::Heard difference{record(true)};
    std::ranges::transform(difference.samples, straight, difference.samples.begin(), std::minus<std::int16_t>());
    // One second's count of interleaved stereo values is the last half second, so the moment of
    // the handover itself is not judged.
    difference.samples.erase(difference.samples.begin(), difference.samples.end() - Audio::SAMPLE_RATE);
    EXPECT_LT(difference.Peak(), SILENCE);
}

TEST(Audio, SpatialSourcesComeFromTheirSideAndFadeOffScreen) {
    const Camera& camera = test::AddNode().Add<Camera>();
    // In viewport terms 0 is the left edge and 0.5 the middle; 2 lies a whole screen width beyond
    // the right edge.
    const auto hearAt = [&](float viewportX) {
        AudioSource& source = Play(AudioClip::Load("ui/Click"));
        source.GetNode().SetPosition(camera.ViewportToWorld({viewportX, 0.5f, 10}));
        source.SetSpatial(true);
        return test::Listen(0.5f);
    };
    const test::Heard middle = hearAt(0.5f);
    const test::Heard left = hearAt(0);
    EXPECT_NEAR(middle.Peak(0), middle.Peak(1), SILENCE);
    EXPECT_GT(left.Peak(0), 1.5f * left.Peak(1));
    // Even the right channel, on the source's own side, must fall below a fifth of its level in
    // the middle.
    EXPECT_LT(hearAt(2).Peak(1), 0.2f * middle.Peak(1));
}

} // namespace
} // namespace engine
