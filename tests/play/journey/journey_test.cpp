/*
 * Plays the game from a fresh start through a simulated child and checks the diary of that run for
 * pace and for ads. PlayUntil runs the app up to a named milestone and keeps the diary, from which
 * the expectations then read their times and counts. The milestone strings must match the names
 * that Progress writes.
 */
#include "tests/play/journey/child.hpp"
#include "tests/play/setup.hpp"

#include <gtest/gtest.h>

#include <iostream>

namespace journey {
namespace {

constexpr double MINUTES = 60;

/// A new install, played by a child. `--gtest_random_seed=N` gives another journey.
class Journey : public testing::Test {
protected:
    void PlayUntil(const std::string& milestone) {
        const auto seed = static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed));
        drive::Driver app({.seed = seed, .now = engine::DateTime::Parse("2030-06-01T09:00:00Z")});
        Child child(app, seed);
        child.PlayUntil(milestone);
        // The child and the app end with this method, so the diary is kept in the fixture for the
        // checks that follow.
        _diary = child.Diary();
        std::cout << _diary.Timeline();
    }

    void ExpectAQuickStart() const {
        EXPECT_LE(_diary.TimeOf("first merge"), 2 * MINUTES);
        EXPECT_LE(_diary.TimeOf("first grab"), 4 * MINUTES);
        EXPECT_LT(_diary.LongestDullStretch(), 5 * MINUTES);
    }

    Diary _diary;
};

/// The whole game, which is hours of play.
class WholeJourney : public Journey {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // A skip in SetUp also keeps the test's body from running.
        GTEST_SKIP() << "too long for a sanitized build, which plays the beginning only";
#endif
    }

    void PlayToTheEnd() {
        PlayUntil("Beach: complete");
        ExpectAQuickStart();
        ExpectMinutesIn("Home", 30, 60);
        ExpectMinutesIn("Yard", 35, 75);
        ExpectMinutesIn("Beach", 35, 75);
    }

    void ExpectMinutesIn(const std::string& area, double least, double most) const {
        // The diary counts in seconds: arrival at 1800 and completion at 5400 make 60 minutes.
        const double minutes = (_diary.TimeOf(area + ": complete") - _diary.TimeOf(area + ": arrival")) / MINUTES;
        EXPECT_GE(minutes, least) << area;
        EXPECT_LE(minutes, most) << area;
    }
};

TEST_F(Journey, TheFirstVisitsLeadToTheSecondAdult) {
    PlayUntil("Home: adult Clover");
    ExpectAQuickStart();
}

TEST_F(WholeJourney, WithAds) {
    PlayToTheEnd();
    EXPECT_GE(_diary.CountOf("offer taken for an ad"), 5);
}

TEST_F(WholeJourney, WithoutAds) {
    // Written before PlayToTheEnd, because the app is started in there.
    test::WriteSettings(R"({"stand_ins": {"club_config": {"app_info": {"rew": false, "interstitial": false}}}})");
    PlayToTheEnd();
    // Offers raises this count when it closes an ad.
    EXPECT_EQ(_diary.CountOf("ad on the screen"), 0);
}

} // namespace
} // namespace journey
