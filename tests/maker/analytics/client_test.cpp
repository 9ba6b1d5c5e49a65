#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/workers.hpp"
#include "maker/analytics/analytics_package.hpp"
#include "maker/analytics/client/install_identity.hpp"
#include "maker/analytics/events/default_events.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"
#include "maker/base/analytics/quill_pulse.hpp"
#include "maker/base/config/app_config_data.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/native/installs/install_tracker_data.hpp"
#include "tests/support/maker_app.hpp"

#include <algorithm>
#include <thread>

namespace quillora::pulse {
namespace {

using engine::Json;
using standins::AnalyticsService;
using enum SendResult;
using Results = std::vector<SendResult>;

class AnalyticsClient : public testing::Test {
protected:
    static void Start(std::string_view changes = "{}") {
        // The routes must exist before the package starts, because start-up asks the service for
        // its configuration.
        test::StandIns().analyticsService.AddRoutes(test::Server(), Json::Parse(changes).value());
        AnalyticsSettings settings;
        test::StandIns().ServeIfEmpty(settings.service_url);
        InstallAnalyticsPackage(settings);
        test::StartBasePackage();
        BuildAnalyticsObjects(engine::Scenes::Root());
    }

    static void AwaitInitialized() { ASSERT_TRUE(test::StepUntil(QuillPulseWrapper::IsInitialized)); }

    /// The parameters of the events of this name that have arrived, as JSON texts.
    static std::vector<std::string> Received(std::string_view name) {
        // Gives events tracked just before two frames to go out and be recorded.
        test::StepFrames(2);
        std::vector<std::string> parameters;
        for (const Json& event : test::StandIns().analyticsService.Events(name)) {
            // An event without parameters yields the text null, which is what some tests below
            // expect.
            parameters.push_back(event["ep"].Dump());
        }
        return parameters;
    }

    void Track(const std::string& name, const std::string& label = "", std::optional<double> value = {}) {
        // The answer comes as an int and is turned back into a SendResult. results is thus in the
        // order of the answers, and a refused event appears there although it never arrives.
        QuillPulse::TrackEvent(name, "", "", label, value,
                               [this](int result) { results.push_back(static_cast<SendResult>(result)); });
    }

    Results results;
};

TEST_F(AnalyticsClient, TheGateAnswersWithTheFirstRuleThatFails) {
    // A value of -1 for mts or mp lifts that limit. The event never leaves mts out, which allows
    // no send at all, and off leaves en out, which disables it.
    Start(R"({"maxSessionLength": 20, "defaultEventsEnabled": false, "customEvents": [
        {"ev": "off", "mts": -1, "mp": -1, "p": 1},
        {"ev": "half", "en": true, "mts": -1, "mp": -1, "p": 0.5},
        {"ev": "never", "en": true, "mp": -1, "p": 1},
        {"ev": "once", "en": true, "mts": 1, "mp": 1, "p": 1}]})");
    AwaitInitialized();
    Track("unknown");
    Track("off");
    Track("never");
    // Comparing through exchange() empties results, so the next check starts from nothing.
    EXPECT_EQ(std::exchange(results, {}),
              (Results{FailedEventConfigDoesNotExist, FailedEventDisabled, FailedEventTrackLimitsReached}));

    // The p of this event is 0.5, and the bound is inclusive: a user at 0.5 passes, one at 0.51
    // does not.
    for (const double percentage : {0.5, 0.51}) {
        QuillPulseWrapper::SetUserEventsPercentage(percentage);
        Track("half");
    }
    EXPECT_EQ(std::exchange(results, {}), (Results{Success, FailedEventPercentage}));

    // A label and a value make two parameters, one more than mp allows. The refusal does not use
    // up the single send that mts grants, so the next call succeeds and the third meets the limit.
    Track("once", "two parameters", 1);
    Track("once", "one");
    Track("once");
    // 21 seconds exceed the maxSessionLength of 20. The event off is disabled as well, so its
    // answer shows that the session's length is checked before the event's own rules.
    test::StepSeconds(21);
    Track("off");
    EXPECT_EQ(results,
              (Results{FailedParameterCountExceeded, Success, FailedEventTrackLimitsReached, FailedSessionTooLong}));
    // These are the two answered with Success, half and once.
    EXPECT_EQ(Received("").size(), 2U);
}

TEST_F(AnalyticsClient, ABurstBansItsEventForTheSession) {
    Start(R"({"eventThrottlingEnabled": true, "eventThrottlingWindow": 10, "eventThrottlingThreshold": 3})");
    AwaitInitialized();
    // The calls fall at 0, 6, 12, 13 and 43 seconds. At 13 the last ten seconds hold three, those
    // at 6, 12 and 13, which reaches the threshold. That call still succeeds, but the one at 43 is
    // refused although the window has long been empty again.
    for (const float pause : {0.0F, 6.0F, 6.0F, 1.0F, 30.0F}) {
        test::StepSeconds(pause);
        Track("Gameplay");
    }
    // The ban is tied to the event's name, so another event still passes.
    Track("Monetization");
    EXPECT_EQ(results, (Results{Success, Success, Success, Success, FailedThrottleLimitsReached, Success}));
}

TEST_F(AnalyticsClient, TheCacheGoesInOneBatchWhereTheNewestWinAndCallbacksMayTrack) {
    Start(R"({"timestamp": 1000, "value_schema": "s", "customEvents": [
        {"ev": "two", "en": true, "mts": 2, "mp": -1, "p": 1}, {"ev": "echo", "en": true, "mts": -1, "p": 1}]})");
    // With an mts of 2, the newest two, second and third, take the sends and first is dropped. Its
    // callback is called all the same and tracks echo, which must not disturb the cache while that
    // is being worked through.
    QuillPulse::TrackEvent("two", "", "", "first", {}, [this](int) { Track("echo"); });
    Track("two", "second");
    Track("two", "third");
    AwaitInitialized();
    EXPECT_EQ(Received("two"), (std::vector<std::string>{R"({"l":"second"})", R"({"l":"third"})"}));
    EXPECT_EQ(Received("echo"), std::vector<std::string>{"null"});

    const auto posts = test::Server().Received(AnalyticsService::TRACKING_PATH);
    ASSERT_EQ(posts.size(), 2U);
    // One post carries the cached pair and the other echo. The longer body is the batch, so the
    // check does not depend on which came first.
    const std::string batch = std::ranges::max(posts, {}, [](const auto& post) { return post.body.size(); }).body;
    EXPECT_TRUE(batch.starts_with(R"({"value_schema": "s","records": [{"value":{"t":"1000","it":")")) << batch;
    EXPECT_EQ(posts[0].Header("Content-Type"), "application/json");
}

TEST_F(AnalyticsClient, ASubscriberThatThrowsAtStartUpIsLoggedAsTheClientsOwnAndTheCacheStillGoes) {
    Start();
    const engine::Lifetime owner;
    // Throws while the client is initialising. The error has to be logged, but it may neither stop
    // the cached event nor be tracked as a crash.
    QuillPulseWrapper::onInitialized.Subscribe(owner, [] { throw std::runtime_error("boom"); });
    Track("Gameplay", "early");
    AwaitInitialized();
    EXPECT_EQ(Received("Gameplay"), std::vector<std::string>{R"({"l":"early"})"});
    EXPECT_TRUE(Received("crash").empty());
    const std::vector<SDKLog> logs = SDKDebug::TakeLogs();
    EXPECT_TRUE(std::ranges::any_of(logs, [](const SDKLog& log) {
        return log.message == "<color=#FF0000FF>QuillPulseWrapper::OnConfigLoaded(QuillPulseConfig) - OnLoad "
                              "Exception\nboom</color>";
    }));
}

TEST_F(AnalyticsClient, LongFieldsAreCutBetweenCharacters) {
    Start();
    AwaitInitialized();
    // The letter é takes two bytes in UTF-8, so this text has 160 bytes but 80 characters. It
    // passes whole and the 81st character is cut, which shows that the limit counts characters.
    const std::string eighty = engine::EncodeUtf8(std::u32string(80, U'é'));
    // The value is written with ten decimals and then held to twelve characters. 3.1415926536 has
    // just twelve; 123.4567890123, further down, has fourteen, loses two and is answered with
    // SuccessTrimmed.
    Track("Gameplay", eighty, 3.14159265358979);
    // Called for the frames it steps: this event goes out before the next is tracked, so the order
    // of arrival is settled.
    Received("");
    Track("Gameplay", eighty + "é");
    Received("");
    Track("Gameplay", "", 123.456789012345);
    EXPECT_EQ(results, (Results{Success, SuccessTrimmed, SuccessTrimmed}));
    EXPECT_EQ(Received("Gameplay"),
              (std::vector<std::string>{R"({"l":")" + eighty + R"(","v":"3.1415926536"})",
                                        R"({"l":")" + eighty + R"("})", R"({"v":"123.45678901"})"}));
}

TEST_F(AnalyticsClient, AnEarlyCrashAndAQuotedReferrerArriveIntact) {
    Start();
    test::ExpectError("\"lost\"");
    test::ExpectError("no crash");
    // Guarded() catches the throw, and this error is tracked as a crash. The plain error logged
    // after it must not be, so a single crash arrives.
    engine::Guarded([] { throw std::runtime_error("\"lost\""); });
    engine::Log::Error("no crash");
    InstallTrackerData withReferrer;
    withReferrer.timestamp = 5;
    // The quotes and the backslash must survive being placed inside another JSON text. Parsing the
    // received parameters undoes the escaping once, after which the referrer has to equal this
    // text.
    withReferrer.referrer = R"({"s":"a\b"})";
    DefaultEvents::TrackInstall(withReferrer);
    AwaitInitialized();
    // The message, then the trace of the place that caught it.
    ASSERT_EQ(Received("crash").size(), 1U);
    const Json crash = Json::Parse(Received("crash").at(0)).value();
    const std::string text = crash["e"].AsString();
    EXPECT_TRUE(text.starts_with("\"lost\"\n") && text.size() > 20 && text.find("TestBody() +0x") != std::string::npos)
        << text;
    EXPECT_EQ(crash["s"], Json("First"));
    EXPECT_EQ(Json::Parse(Received("crosspromo_install").at(0)).value()["r"], Json(R"({"s":"a\b"})"));
    // This install has no referrer, so the r parameter has to be left out and not sent without
    // content.
    InstallTrackerData install;
    install.timestamp = 6;
    install.keyword = "k";
    DefaultEvents::TrackInstall(install);
    EXPECT_FALSE(Json::Parse(Received("crosspromo_install").at(1)).value().Has("r"));

    DefaultEvents::TrackException(std::string(500, 'x'), "");
    EXPECT_EQ(Json::Parse(Received("crash").at(1)).value()["e"].AsString().size(), 128U);
}

TEST_F(AnalyticsClient, AMisconfiguredLocationNamesItsEmptyEntriesOnce) {
    Start();
    AwaitInitialized();
    // The null entries must stay in the list as ads without a campaign, so that they can be
    // counted: ta is 4 for the four entries. In acd the word hasNullCampaign stands once, where
    // the first null was, although there are two.
    const auto place = engine::ParseRecord<AppConfigLocation>(
        R"({"keyword": "k", "ad": [{"campaign_id": 5}, null, {"campaign_id": 9}, null]})");
    ASSERT_TRUE(place);
    DefaultEvents::TrackAdMisconfigurationEvent("k\t1", place->ad);
    DefaultEvents::TrackAdMisconfigurationEvent("none", {});
    ASSERT_TRUE(
        test::StepUntil([] { return test::StandIns().analyticsService.Events("ad_misconfiguration").size() == 2; }));
    // Each event travels on its own request, so they may arrive in either order.
    std::vector<std::string> received = Received("ad_misconfiguration");
    std::ranges::sort(received);
    EXPECT_EQ(received, (std::vector<std::string>{R"({"l":"k\t1","ta":"4","acd":"5;hasNullCampaign;9;"})",
                                                  R"({"l":"none","ta":"0"})"}));
}

TEST_F(AnalyticsClient, PageViewsAreTimedAcrossTheArrivalOfTheConfiguration) {
    // These 8 seconds pass before the package starts and are still credited to the first page
    // view. The second view, 3.5 seconds later, reports 3: time runs from the previous view, is
    // cut to whole seconds, and does not start again when the configuration arrives.
    test::StepSeconds(8);
    Start();
    QuillPulse::TrackPageView("before");
    test::StepSeconds(3.5F);
    QuillPulse::TrackPageView("after");
    EXPECT_EQ(Received("page_view"),
              (std::vector<std::string>{R"({"l":"before","t":"8"})", R"({"l":"after","t":"3"})"}));
}

TEST_F(AnalyticsClient, FrameRatesAreDueInTheOrderOfTheList) {
    // The entries are waits taken one after another, not moments: 120 seconds, then 60 more, which
    // is 180. The x is no number and is passed over.
    Start(R"({"defaultEvents": [{"ev": "fps", "en": true, "mts": -1, "mp": -1, "p": 1,
                                 "pr": [{"k": "tracked_on", "v": "120;x;60"}]}]})");
    // Long enough for a report at 240, which would come if the last wait of 60 were repeated.
    test::StepSeconds(245);
    EXPECT_EQ(Received("fps"),
              (std::vector<std::string>{R"({"t":"120","sf":"60","mf":"60"})", R"({"t":"180","sf":"60","mf":"60"})"}));
}

TEST_F(AnalyticsClient, WithoutAUsableConfigurationNothingIsSentOrAskedAgain) {
    // Two faults lie with the server and two in an answer that arrives in readable form; the
    // client has to treat all four alike.
    const std::function<void()> faults[] = {
        [] { test::Server().SetFault(AnalyticsService::CONFIG_PATH, standins::Fault::Fail), Start(); },
        [] { test::Server().SetFault(AnalyticsService::CONFIG_PATH, standins::Fault::Rubbish), Start(); },
        [] { Start(R"({"trackingEndpoint": ""})"); },
        [] { Start(R"({"defaultEvents": null})"); },
    };
    for (const auto& start : faults) {
        test::InEarlierRun([&] {
            start();
            // Forty seconds leave room for another attempt. The single request counted below is
            // the one for the configuration, so there was neither a retry nor any tracking.
            test::StepSeconds(40);
            EXPECT_FALSE(QuillPulseWrapper::IsInitialized());
            EXPECT_EQ(test::Server().Received("/api/v1/").size(), 1U);
        });
    }
}

TEST_F(AnalyticsClient, WhileTheConfigurationIsLateTheNewestEventsAndCrashesWaitInBoundedRoom) {
    // The request is held and not refused, so the client goes on waiting and has to store what is
    // tracked meanwhile.
    test::Server().SetFault(AnalyticsService::CONFIG_PATH, standins::Fault::Stall);
    Start(R"({"customEvents": [{"ev": "Gameplay", "en": true, "mts": -1, "mp": -1, "p": 1}]})");
    // Both counts must exceed the room that the client keeps, or nothing would be dropped and the
    // upper bounds below would fail.
    constexpr int TRACKED = 1200;
    constexpr int THROWN = 300;
    const auto fault = [](int i) {
        test::ExpectError(fmt::format("fault {}", i));
        engine::Guarded([i] { throw std::runtime_error(fmt::format("fault {}", i)); });
        test::StepFrames(1);
    };
    test::StepFrames(30);
    // Taken after start-up has had 30 frames to settle, so that the later difference is the number
    // of crashes waiting.
    const std::size_t routinesBefore = engine::Routines::Count();
    for (int i = 0; i < 3; ++i) {
        fault(i);
    }
    // Each crash waits on its own.
    EXPECT_EQ(engine::Routines::Count(), routinesBefore + 3);
    for (int i = 3; i < THROWN; ++i) {
        fault(i);
    }
    // Only so many wait, however long the configuration takes.
    const std::size_t waiting = engine::Routines::Count() - routinesBefore;
    EXPECT_GT(waiting, 3U);
    // The exact room is left open here: any number above 3 and below 150, half of the 300 thrown,
    // passes.
    EXPECT_LT(waiting, static_cast<std::size_t>(THROWN) / 2);
    for (int i = 0; i < TRACKED; ++i) {
        Track("Gameplay", std::to_string(i));
    }

    test::Server().SetFault(AnalyticsService::CONFIG_PATH, standins::Fault::None);
    // The held request is answered on the server's own time, which frames without drawing easily outrun.
    ASSERT_TRUE(test::StepUntil(QuillPulseWrapper::IsInitialized, 600));
    ASSERT_TRUE(test::StepUntil([] { return !test::StandIns().analyticsService.Events("Gameplay").empty(); }, 60));
    const std::vector<std::string> gameplay = Received("Gameplay");
    EXPECT_LT(gameplay.size(), static_cast<std::size_t>(TRACKED));
    // What was kept must be an unbroken run of the newest events. The last label is 1199, and if
    // 500 had arrived, the first would have to be 700.
    EXPECT_EQ(gameplay.back(), fmt::format(R"({{"l":"{}"}})", TRACKED - 1));
    EXPECT_EQ(gameplay.front(), fmt::format(R"({{"l":"{}"}})", TRACKED - gameplay.size()));

    // Each crash goes in a request of its own, and they may arrive in any order.
    const auto crashes = [] {
        std::vector<std::string> texts;
        for (const Json& event : test::StandIns().analyticsService.Events("crash")) {
            texts.push_back(event["ep"]["e"].AsString());
        }
        return texts;
    };
    const auto sent = [&crashes](int fault) {
        // The line break after the number keeps fault 1 from matching fault 10 as well.
        return std::ranges::any_of(
            crashes(), [fault](const std::string& text) { return text.starts_with(fmt::format("fault {}\n", fault)); });
    };
    ASSERT_TRUE(test::StepUntil([&sent] { return sent(THROWN - 1); }, 60));
    // The newest crash has arrived by now and the oldest must not have, so room is made by giving
    // up old crashes and not by refusing new ones.
    EXPECT_FALSE(sent(0));
    EXPECT_LT(crashes().size(), static_cast<std::size_t>(THROWN));
}

TEST_F(AnalyticsClient, AFrameThatHangsIsReportedOnceAsNotResponding) {
    using namespace std::chrono_literals;
    Start();
    AwaitInitialized();
    // Long enough that no ordinary frame takes it, even on a busy machine.
    test::StandIns().toolsPlugin.initAnrWatchdog(500);
    // Between frames the game is idle, not stuck.
    std::this_thread::sleep_for(700ms);
    EXPECT_TRUE(Received("anr").empty());

    // The sleep runs on the main thread within a frame and lasts 900 ms against a limit of 500, so
    // the watchdog meets a frame that does not end in time.
    engine::Workers::PostToMain([] { std::this_thread::sleep_for(900ms); });
    ASSERT_TRUE(test::StepUntil([] { return !test::StandIns().analyticsService.Events("anr").empty(); }));
    // Further frames give a second report the chance to appear if the same hang were counted
    // twice.
    test::StepFrames(5);
    EXPECT_EQ(Received("anr"), std::vector<std::string>{"null"});
}

TEST(AnalyticsIdentity, VersionCodes) {
    // Minor and patch take three digits each: 12.10.3 becomes 12 * 1000000 + 10 * 1000 + 3 =
    // 12010003. A plain number is taken as the code itself, while two parts, or a part that is no
    // number, give 0.
    const std::pair<const char*, int> cases[] = {
        {"12.10.3", 12010003}, {"1000001", 1000001}, {"3.2", 0}, {"1.x.3", 0}, {"", 0}};
    for (const auto& [version, code] : cases) {
        EXPECT_EQ(InstallIdentity::VersionCode(version), code) << version;
    }
}

} // namespace
} // namespace quillora::pulse
