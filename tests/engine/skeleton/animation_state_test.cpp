/*
 * Plays small animations on a rig with one bone and checks the pose, the callbacks and the life of
 * entry handles. Each table row arranges a fresh `Figure`, which then runs for the given seconds
 * in fixed steps. Afterwards the bone's place or the text gathered by the callbacks is compared
 * with what the row expects. Rows that call `Run` while arranging have already used up time before
 * those seconds start.
 */
#include "tests/engine/skeleton/rig_fixture.hpp"
#include "tests/support/logs.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A power of two, so that sums of steps are exact.
constexpr float STEP = 1.0f / 16;

// With "mix 0" one animation replaces another at once, unless a row sets a mix duration. Each
// animation lasts 1 second. "far" and "spin" leave y alone, which shows what happens to values
// that an animation does not key.
constexpr const char* RIG = R"(
mix 0
bone b root
anim slide 1
  b x 0 100 ease=linear
  b y 10
  event 0:go .5:half
anim far 1
  b x 1000
anim spin 1
  b x 0
  b rot 360
)";

// Built in the order of its members: the skeleton needs the rig, and `tracks` refers into the
// skeleton.
struct Figure : Tracked {
    Rig rig = test::RigOf(RIG);
    Skeleton skeleton{rig};
    AnimationState& tracks = skeleton.Tracks();
    std::string heard;

    // Rounds up to whole steps: 0.25 seconds are 4 steps of 1 / 16, and 0 seconds are none, which
    // leaves the state as it was arranged.
    void Run(float seconds) {
        for (int step = 0, steps = static_cast<int>(std::ceil(seconds / STEP)); step < steps; ++step) {
            skeleton.Advance(STEP);
        }
    }
    // Returns the entry, so a row can go on setting it up after the listeners are attached.
    TrackEntry Listen(const TrackEntry& entry) {
        return entry.OnStart(this, [this] { heard += "start "; })
            .OnEvent(this, [this](std::string_view name) { heard += std::string(name) + " "; })
            .OnComplete(this, [this] { heard += "complete "; });
    }
    TrackEntry Play(std::string_view animation, bool loop = false, int track = 0) {
        return tracks.Play(track, animation, loop);
    }
};

template <class Expected>
struct Case {
    const char* rule;
    // A plain function pointer, so the lambdas capture nothing and reach their state through the
    // figure alone.
    void (*arrange)(Figure&);
    float seconds;
    Expected expected;
};

TEST(AnimationStateTest, TracksAndQueuesGiveThePose) {
    const Case<Vec2> cases[] = {
        {"a one-shot holds its last frame", [](Figure& f) { f.Play("slide"); }, 3, {100, 10}},
        {"a loop wraps", [](Figure& f) { f.Play("slide", true); }, 2.25f, {25, 10}},
        {"time scale", [](Figure& f) { f.Play("slide").SetTimeScale(2); }, 0.25f, {50, 10}},
        {"scale 0 freezes", [](Figure& f) { f.Play("slide").SetTrackTime(0.5f).SetTimeScale(0); }, 2, {50, 10}},
        {"a higher track overrides only what it keys",
         [](Figure& f) {
             // "far" keys x only, so y still comes from "slide" on the lower track.
             f.Play("far", false, 5);
             f.Play("slide");
         },
         0.5f,
         {1000, 10}},
        {"alpha blends from the lower track",
         [](Figure& f) {
             f.Play("slide");
             // Half of each x: 100 * 0.5 + 1000 * 0.5 = 550.
             f.Play("far", false, 1).SetAlpha(0.5f);
         },
         1,
         {550, 10}},
        {"alpha above 1 exaggerates", [](Figure& f) { f.Play("far").SetAlpha(1.5f); }, 1, {1500, 0}},
        {"a cross-fade keeps the old animation going",
         [](Figure& f) {
             f.Play("slide");
             // Halfway through the fade "slide" has moved on to 50, so x is (50 + 1000) / 2 = 525.
             // "far" has no y, so the 10 fades towards the setup pose and is at 5.
             f.Play("far").SetMixDuration(1);
         },
         0.5f,
         {525, 5}},
        {"a frozen entry still fades in",
         [](Figure& f) {
             f.Play("far");
             // The fade runs on real time and not on the entry's own, which stands still at 0.
             f.Play("slide").SetMixDuration(1).SetTimeScale(0);
         },
         1,
         {0, 10}},
        {"mix time skips part of the fade",
         [](Figure& f) {
             f.Play("far");
             // The fade starts at 0.5 and reaches 0.75 after a quarter second, leaving 1000 * 0.25
             // = 250.
             f.Play("spin").SetMixDuration(1).SetMixTime(0.5f);
         },
         0.25f,
         {250, 0}},
        {"an empty track has nothing to fade from", [](Figure& f) { f.Play("far").SetMixDuration(1); }, 0, {1000, 0}},
        {"the empty animation fades to the setup pose",
         [](Figure& f) {
             f.Play("far");
             f.tracks.PlayEmpty(0, 1);
         },
         0.75f,
         {250, 0}},
        {"clearing shows the lower track",
         [](Figure& f) {
             f.Play("slide");
             f.Play("far", false, 1);
             f.tracks.Clear(1);
         },
         0.5f,
         {50, 10}},
        {"a queued entry starts at the end",
         [](Figure& f) {
             f.Play("far");
             f.tracks.Queue(0, "slide", false);
         },
         1.25f,
         {25, 10}},
        {"or at the end of the current loop",
         [](Figure& f) {
             f.Play("far", true);
             f.Run(1.5f);
             // Queued at 1.5 seconds, it waits for the loop to end at 2. The run ends at 2.25, so
             // "slide" is 0.25 in, at 25.
             f.tracks.Queue(0, "slide", false);
         },
         0.75f,
         {25, 10}},
        {"or at once after a finished entry",
         [](Figure& f) {
             f.Play("far");
             f.Run(5);
             f.tracks.Queue(0, "slide", false);
         },
         0.25f,
         {25, 10}},
        {"behind the whole queue",
         [](Figure& f) {
             f.Play("far");
             f.tracks.Queue(0, "far", false);
             f.tracks.Queue(0, "slide", false);
         },
         2.5f,
         {50, 10}},
        {"at the pace of the entry ahead",
         [](Figure& f) {
             f.Play("far").SetTimeScale(2);
             // At double speed "far" ends after 0.5 seconds, which leaves 0.25 for "slide".
             f.tracks.Queue(0, "slide", false);
         },
         0.75f,
         {25, 10}},
        {"a delay counts from the start of the entry ahead",
         [](Figure& f) {
             f.Play("far");
             f.tracks.Queue(0, "slide", false).SetDelay(0.25f);
         },
         0.5f,
         {25, 10}},
        {"a negative delay comes off its end",
         [](Figure& f) {
             f.Play("far");
             // Starts 0.25 before the end of "far", at 0.75, and so is at 25 after 1 second.
             f.tracks.Queue(0, "slide", false, -0.25f);
         },
         1,
         {25, 10}},
        {"a delay holds on an empty track", [](Figure& f) { f.tracks.Queue(0, "slide", false, 1); }, 0.75f, {0, 0}},
        {"and then runs out", [](Figure& f) { f.tracks.Queue(0, "slide", false, 1); }, 1.25f, {25, 10}},
        {"playing drops the queue",
         [](Figure& f) {
             f.Play("far");
             f.tracks.Queue(0, "slide", false);
             f.Play("far");
         },
         2,
         {1000, 0}},
    };
    for (const auto& [rule, arrange, seconds, expected] : cases) {
        Figure figure;
        arrange(figure);
        figure.Run(seconds);
        const Vec2 place = test::PlaceOf(figure.skeleton, "b");
        EXPECT_NEAR(place.x, expected.x, 0.01) << rule;
        EXPECT_NEAR(place.y, expected.y, 0.01) << rule;
    }
}

TEST(AnimationStateTest, CallbacksComeOnceAndInOrder) {
    // A run that ends exactly on a loop's end has both "complete" and the next "go", hence the
    // third "go" after 2 seconds. At a time scale of 28 one step covers 28 / 16 = 1.75 loops, and
    // no event on the way may be lost.
    const Case<const char*> cases[] = {
        {"a one-shot", [](Figure& f) { f.Listen(f.Play("slide")); }, 3, "start go half complete "},
        {"each loop", [](Figure& f) { f.Listen(f.Play("slide", true)); }, 2,
         "start go half complete go half complete go "},
        {"several loops in one frame", [](Figure& f) { f.Listen(f.Play("slide", true)).SetTimeScale(28); }, STEP,
         "start go half complete go half "},
        {"a late start skips events", [](Figure& f) { f.Listen(f.Play("slide")).SetTrackTime(0.75f); }, 1,
         "start complete "},
        {"a queued entry waits",
         [](Figure& f) {
             f.Play("far");
             f.Listen(f.tracks.Queue(0, "slide", false));
         },
         0.75f, ""},
        {"completion comes before the hand-over",
         [](Figure& f) {
             f.Listen(f.Play("far"));
             f.Listen(f.tracks.Queue(0, "slide", false));
         },
         1, "start complete start go "},
        {"a replaced entry is silent while it fades",
         [](Figure& f) {
             f.Listen(f.Play("slide"));
             f.Run(0.25f);
             // The event at 0.5 would fall within the fade, but "slide" stopped at 0.25 as far as
             // its listeners are concerned.
             f.Play("far").SetMixDuration(2);
         },
         2, "start go "},
        {"a callback may clear its track",
         [](Figure& f) {
             // One step covers 32 / 16 = 2 seconds, past "half" and the end. Clearing on "go" has
             // to drop both, although the same step would have reached them.
             f.Listen(f.Play("slide")).SetTimeScale(32).OnEvent(f, [&f](std::string_view) { f.tracks.ClearAll(); });
         },
         1, "start go "},
        {"or play on it", [](Figure& f) { f.Play("far").OnComplete(f, [&f] { f.Listen(f.Play("slide")); }); }, 1.25f,
         "start go "},
    };
    for (const auto& [rule, arrange, seconds, expected] : cases) {
        Figure figure;
        arrange(figure);
        figure.Run(seconds);
        EXPECT_EQ(figure.heard, expected) << rule;
    }
}

TEST(AnimationStateTest, HandlesDieWithTheirEntry) {
    Figure figure;
    const TrackEntry replaced = figure.Play("slide");
    EXPECT_FALSE(replaced.IsComplete());
    figure.tracks.PlayEmpty(0, 0.5f);
    // The old animation may still be fading, but its handle is already dead: setters give an empty
    // handle and it counts as complete.
    EXPECT_FALSE(replaced.SetTimeScale(2));
    EXPECT_TRUE(replaced.IsComplete());

    figure.Run(0.25f);
    EXPECT_TRUE(figure.tracks.Current(0));
    // The empty animation leaves the track once its 0.5 seconds of fading are over.
    figure.Run(0.25f);
    EXPECT_FALSE(figure.tracks.Current(0));

    test::ExpectError("no animation missing");
    figure.Play("far");
    // A name that is not found gives an empty handle and leaves the playing entry alone.
    EXPECT_FALSE(figure.Play("missing"));
    EXPECT_TRUE(figure.tracks.IsPlaying(0, "far"));
}

TEST(AnimationStateTest, AFullTurnDoesNotUnwindInACrossFade) {
    Figure figure;
    figure.Play("spin");
    figure.tracks.PlayEmpty(0, 1);
    figure.Run(0.5f);
    // 360 degrees look the same as 0, so the bone should not move. Blending the plain numbers
    // would give 180 degrees halfway, where this value is -1.
    EXPECT_NEAR(figure.skeleton.BoneMatrix(1)[0].x, 1, 0.001);
}

} // namespace
} // namespace engine
