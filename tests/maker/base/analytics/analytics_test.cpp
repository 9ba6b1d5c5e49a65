#include "maker/base/ads/ad_services.hpp"
#include "maker/base/analytics/firebase_wrapper.hpp"
#include "maker/base/analytics/google_analytics.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/frame_rate/fps_tracker_controller.hpp"
#include "maker/base/frame_rate/scene_fps_tracker.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/maker_app.hpp"
#include "tests/support/reports.hpp"

namespace quillora {
namespace {

using Texts = std::vector<std::string>;

// Returns the names in the order of recording and leaves out the parameters, so duplicates and
// order remain visible to the tests.
Texts EventNames() {
    Texts names;
    for (const AnalyticsEvent& event : test::StandIns().analyticsSdk.events) {
        names.push_back(event.name);
    }
    return names;
}

// Turns both kinds of report into text in one list, so their relative order is checked too.
// CanSendEvent is true, so nothing is held back on the listener's account.
struct FrameRates : test::SilentReports, IFPSTrackerListener {
    Texts reports;

    bool CanSendEvent() const override { return true; }
    void Track(int second, int total, int minute) override {
        reports.push_back(fmt::format("{} s: {} {}", second, total, minute));
    }
    void TrackLocationFPS(const std::string& source, int fps) override {
        reports.push_back(fmt::format("{}: {}", source, fps));
    }
};

TEST(FirebaseWrapper, EarlyEventsWaitForTheCollectionSwitch) {
    test::ServeConfigChanges(R"({"settings": {"ga_disabled_countries": "de;fr"}})");
    test::StartBasePackage();
    // This generic event is dropped, not queued: it is missing from the names expected below.
    FirebaseWrapper::TrackGenericEvent("too early");
    FirebaseWrapper::TrackAdImpressionEvent("net", "video", "20", std::nullopt);
    FirebaseWrapper::TrackAdImpressionEvent("net", "video", "25", std::nullopt);
    FirebaseWrapper::TrackAdFirst24hImpressions(1, "2");
    FirebaseWrapper::TrackAdFirst24hImpressions(0, "25");
    EXPECT_TRUE(EventNames().empty());
    // Each waits on its own, looking once a second.
    test::StepSeconds(2.5F);
    // The count "20" yields the plain event and one with the count in its name; "25" yields only
    // the plain one. Of the two 24-hour calls, only the second produces an event.
    EXPECT_EQ(EventNames(), (Texts{"ad_finished", "ad_finished_20", "ad_finished", "ad_finished_24h_25"}));

    for (const char* disabled : {"de;us", ""}) {
        // Changed on the live settings after the start, so the answer has to follow the current
        // value and not one remembered from startup.
        AppConfig::settings->ga_disabled_countries = disabled;
        EXPECT_FALSE(GoogleAnalytics::CanSendEvent()) << disabled;
    }
}

TEST(FirebaseWrapper, KeepsTheDefaultAppOnlyWhenTheDependenciesAreAvailable) {
    for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableDisabled}) {
        // Each status gets a run of its own, because it must be in place before the package starts
        // and looks at it.
        test::InEarlierRun([status] {
            test::StandIns().analyticsSdk.dependencies = status;
            const bool available = status == DependencyStatus::Available;
            if (!available) {
                test::ExpectError("Could not resolve all Firebase dependencies: UnavailableDisabled");
            }
            test::StartBasePackage();
            test::StepSeconds(2.5F);
            auto& wrapper = *engine::Scenes::PersistentRoot().FindDeep("FirebaseWrapper")->Get<FirebaseWrapper>();
            EXPECT_EQ(wrapper.dependencyStatus, status);
            EXPECT_EQ(wrapper.defaultApp, available ? &test::StandIns().analyticsSdk.defaultApp : nullptr);
            EXPECT_EQ(FirebaseWrapper::is_initialized(), available);
        });
    }
}

// The first run sends the 30-minute milestone. The second jumps to 121 minutes, past both 60 and
// 120, and must send those two without repeating the first.
TEST(AdsPerMinuteTracker, SendsEachMilestoneOnceWithTheAdsOfAllRuns) {
    test::InEarlierRun([] {
        test::StartBasePackage();
        AdServices::rewarded_videos_shown = 2;
        SavedData::total_play_time = 31 * 60;
        test::StepFrames(3);
        EXPECT_EQ(EventNames(), Texts{"ads_in_30_mins"});
    });
    test::StartBasePackage();
    AdServices::rewarded_videos_shown = 3;
    AdServices::interstitial_videos_shown = 1;
    SavedData::total_play_time = 121 * 60;
    // After one frame only the 60-minute milestone is stored, so milestones go out one per frame.
    // The saved text holds 1 interstitial and 5 rewarded videos: 2 from the earlier run plus 3
    // from this one.
    test::StepFrames();
    EXPECT_EQ(SavedData::GetString("AdsPerMinute"), "1|60|1|5|0");
    test::StepFrames(3);
    EXPECT_EQ(EventNames(), (Texts{"ads_in_60_mins", "ads_in_120_mins"}));
}

TEST(AdsPerMinuteTracker, StaysOnAfterAFirstRunThatWasKilled) {
    test::InEarlierRun([] {
        test::StartBasePackage();
        // The store writes a second after a change; then the run dies without a pause or a quit.
        test::StepSeconds(2);
        // Ends the process without destructors or exit handlers, so only what the store has
        // already written survives. The exit code carries failed checks out of this run.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    });
    test::StartBasePackage();
    SavedData::total_play_time = 31 * 60;
    test::StepFrames(3);
    EXPECT_EQ(EventNames(), Texts{"ads_in_30_mins"});
}

TEST(FrameRates, AreReportedByTheMinuteAndOnceForEachScene) {
    FrameRates rates;
    QuillPulseListener::SetListener(&rates);
    FPSTrackerController::SetFpsTracker(rates);
    test::StartBasePackage();
    auto& scene = test::AddNode().Add<SceneFPSTracker>(false, "Default ");
    // One frame is too short a measurement, so stopping here must not use up the scene's single
    // report.
    scene.StartMeasuring(0);
    test::StepFrames();
    scene.StopMeasuring(true);
    EXPECT_FALSE(scene.IsAlreadyTracked());

    for (const int fps : {30, 10}) {
        scene.StartMeasuring();
        // 60 * fps steps of 1 / fps seconds make one minute: 1800 frames at 30, then 600 at 10.
        // The second report therefore shows 2400 / 120 = 20 overall and 10 for the last minute.
        // The scene is measured again at 10 but reports only once.
        for (int frame = 0; frame < 60 * fps; ++frame) {
            engine::Application::Step(1.0 / fps);
        }
    }
    EXPECT_EQ(rates.reports, (Texts{"First: 30", "60 s: 30 30", "120 s: 20 10"}));
}

TEST(FrameRates, AreShownInsteadWhileTheConsoleIsOpenAndOneSceneTrackerCounts) {
    FrameRates rates;
    QuillPulseListener::SetListener(&rates);
    test::StartBasePackage();
    auto& scene = test::AddNode().Add<SceneFPSTracker>(false, "Claw");
    // A second tracker removes itself, so the reports below can only come from the first one.
    test::AddNode("Additive").Add<SceneFPSTracker>(false, "Other");
    EXPECT_TRUE(test::WasLogged("Found another SceneFPSTracker instance, destroying this script..."));

    DebugConsole::console_open = true;
    scene.StartMeasuring(0);
    // Eleven seconds cover the ten-second measurement with some room. With the console open the
    // result goes to the log only and does not count as tracked, which is why the same scene can
    // still report once the console is closed.
    test::StepSeconds(11);
    EXPECT_TRUE(test::WasLogged("'Claw' average FPS: 60. Measure duration: 10s."));
    EXPECT_TRUE(rates.reports.empty());
    EXPECT_FALSE(scene.IsAlreadyTracked());

    DebugConsole::console_open = false;
    scene.StartMeasuring(0);
    test::StepSeconds(11);
    EXPECT_EQ(rates.reports, Texts{"Claw: 60"});
    EXPECT_TRUE(scene.IsAlreadyTracked());
}

} // namespace
} // namespace quillora
