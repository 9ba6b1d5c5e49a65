#include "engine/audio/audio_source.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/toys/yard/spinner_sound_handler.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

TEST(SpinnerSound, RunsMutedBetweenRidersAndIsReplacedByTheNextOne) {
    engine::Node& node = test::AddNode();
    SoundManager& manager = node.Add<SoundManager>();
    /// Of the sounds that play.
    const auto volumes = [&] {
        std::vector<float> levels;
        for (const engine::AudioSource* source : node.GetAllInChildren<engine::AudioSource>()) {
            if (source->GetNode().Name() == "Sound" && source->IsPlaying()) {
                levels.push_back(source->Volume());
            }
        }
        return levels;
    };
    SpinnerSoundHandler sound(&manager, {0, 0, 0}, 0.6F, 1);
    ToySoundHandlerBase& handler = sound;

    handler.PlaySound(YardToySound::SpinnerSpin, YardToysSoundsPackData::Get());
    test::StepFrames();
    EXPECT_EQ(volumes(), std::vector<float>{0.6F});

    // The last rider leaves: the loop goes silent, and clearing the handler leaves it running.
    sound.MuteSound();
    handler.Clear();
    test::StepSeconds(3);
    EXPECT_EQ(volumes(), std::vector<float>{0});

    // The next rider's loop takes its place.
    handler.PlaySound(YardToySound::SpinnerSpin, YardToysSoundsPackData::Get());
    test::StepFrames();
    EXPECT_EQ(volumes(), std::vector<float>{0.6F});
}

} // namespace
} // namespace lumbrook::hub
