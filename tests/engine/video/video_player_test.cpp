/*
 * Plays a real clip and several broken or disguised ones, and checks playing state, played time,
 * sound and error reports. Opening happens over later frames, so each test steps time between
 * starting a player and judging it.
 */
#include "engine/video/video_player.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/core/paths.hpp"
#include "engine/storage/files.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/listening.hpp"

namespace engine {
namespace {

/// Eight seconds long.
std::string Trailer() {
    return paths::Content("web/club/media/trailer.mp4");
}

VideoPlayer& Playing(const std::string& url) {
    auto& player = test::AddNode().Add<VideoPlayer>();
    player.SetUrl(url);
    player.Play();
    return player;
}

TEST(VideoPlayer, LoopsWithSoundThatOnlyItsOwnMuteAndPauseSilence) {
    VideoPlayer& once = Playing(Trailer());
    // Muted, so that whatever is heard comes from the looping player.
    once.SetMuted(true);
    VideoPlayer& player = Playing(Trailer());
    player.SetLooping(true);
    EXPECT_FALSE(player.IsPlaying());
    Audio::SetListenerPaused(true);
    test::StepSeconds(8.5F);
    EXPECT_FALSE(once.IsPlaying());
    // Played time runs on across the loop: after 8.5 seconds it is 8.5, not 0.5. The paused
    // listener neither stops nor silences it.
    EXPECT_NEAR(player.PlayedTime(), 8.5, 0.1);
    EXPECT_GT(test::Listen(0.5F).Peak(), 0.02F);

    player.SetMuted(true);
    EXPECT_LT(test::Listen(0.5F).Peak(), 0.001F);
    // Sound is on again before the pause, so the silence that follows is the pause's doing.
    player.SetMuted(false);
    player.Pause();
    const double paused = player.PlayedTime();
    EXPECT_LT(test::Listen(0.5F).Peak(), 0.001F);
    EXPECT_EQ(player.PlayedTime(), paused);
}

TEST(VideoPlayer, ReportsWhatIsNoVideoAndFollowsNoPlaylist) {
    Files::CreateFolder(paths::Data());
    const std::string video = Files::Read(Trailer()).value();
    Files::Write(paths::Data("whole.mp4"), video);
    Files::Write(paths::Data("cut.mp4"), video.substr(0, 5000));
    // The list names a good copy beside it, so it would play if the player followed playlists.
    Files::Write(paths::Data("list.mp4"), "ffconcat version 1.0\nfile whole.mp4\n");
    for (const std::string& url :
         {paths::Data("missing.mp4"), paths::Data("cut.mp4"), paths::Data("list.mp4"), "concat:" + Trailer()}) {
        VideoPlayer& player = Playing(url);
        int errors = 0;
        // Subscribing after Play still catches the error, because it is raised in a later frame,
        // and only once.
        player.ErrorReceived.Subscribe(player, [&errors] { ++errors; });
        test::StepFrames(5);
        EXPECT_EQ(errors, 1) << url;
        EXPECT_FALSE(player.IsPlaying()) << url;
    }
}

} // namespace
} // namespace engine
