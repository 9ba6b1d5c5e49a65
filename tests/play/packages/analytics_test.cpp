#include "engine/core/strings.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/ui.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/debug/integration_test.hpp"
#include "maker/base/native/quill_tools.hpp"
#include "maker/club/media/games_tab_game.hpp"
#include "maker/club/tracking/subscription_quill_pulse_analytics.hpp"
#include "tests/play/packages/console_fixture.hpp"
#include "tests/play/setup.hpp"
#include "tests/support/maker_app.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/scene_query.hpp"

namespace quillora {
namespace {

namespace ui = engine::ui;
using engine::Json;
using pulse::QuillPulseWrapper;

std::vector<Json> Events(std::string_view name = {}) {
    return test::StandIns().analyticsService.Events(name);
}

std::vector<standins::Request> Requests(std::string_view path) {
    return test::Server().Received(path);
}

TEST(Analytics, AnInstallOpensOnceAndKeepsItsIdentity) {
    // The first run makes the install, and the run further down finds it already there.
    test::InEarlierRun([] { drive::Driver().Wait(1); });
    // The earlier run is read back from its saved batches, one JSON document to a line; index 0 is
    // the first batch sent.
    const Json batch =
        Json::Parse(engine::Split(test::ReadSavedFile("../stand_ins/analytics_batches.jsonl"), "\n")[0]).value();
    const Json& first = batch["records"][0]["value"];
    EXPECT_EQ(first["ev"], Json("first_open"));
    EXPECT_EQ(batch["records"][1]["value"]["ev"], Json("app_open"));
    // Dump keeps the quotes of strings, so joining the three also checks their types: "995" and
    // "2" are strings, and the last is an object.
    EXPECT_EQ(first["aid"].Dump() + first["tpmaj"].Dump() + first["up"].Dump(), R"("995""2"{"m":"n"})");
    EXPECT_FALSE(first.Has("ep"));

    drive::Driver driver;
    driver.Wait(1);
    EXPECT_EQ(Requests("/api/v1/config").at(0).target, "/api/v1/config?app_id=995&platform=android");
    EXPECT_TRUE(Events("first_open").empty());
    // The same uid in both runs is what shows that the identity was kept.
    EXPECT_EQ(Events("app_open").at(0)["uid"], first["uid"]);
    EXPECT_EQ(Events("app_open").at(0)["sn"], Json("2"));
}

TEST(Analytics, AVisitToTheClubAndTheGameIsReported) {
    drive::Driver driver;
    driver.Until("Intro");
    driver.Tap("900,600");
    driver.Tap("900,600");
    driver.Wait(6);
    // Nothing opens a session before the gate is passed. After the keys below there must be
    // exactly one.
    EXPECT_TRUE(Events("session_start").empty());

    driver.Tap("ProfileButton");
    driver.Wait(1);
    // These four keys complete the parental gate, as the conversion request checked below
    // confirms.
    for (const char* key : {"Key1", "Key9", "Key8", "Key5"}) {
        driver.Tap(key);
    }
    driver.Wait(2);
    EXPECT_EQ(Events("session_start").size(), 1U);
    EXPECT_EQ(Requests("/house_ads/conversion/parental_gate_completed").size(), 1U);

    // Going to the background and back must yield one gameplay_time event, neither none nor one
    // for each direction.
    driver.Pause();
    driver.Wait(1);
    driver.Resume();
    driver.Wait(1);
    EXPECT_EQ(Events("gameplay_time").size(), 1U);

    driver.Tap("PlayButton");
    driver.Until("Home");
    driver.Step(2);
    // Home is up by now, yet the latest page_view is still the one for Intro.
    EXPECT_EQ(Events("page_view").back()["ep"]["l"], Json("Intro"));
}

TEST(Analytics, ADownloadFromTheClubIsTaggedAndLeavesANote) {
    using Club = subscription::SubscriptionQuillPulseAnalytics;
    drive::Driver driver;
    driver.Until("Intro");
    // The quotes inside the name are there on purpose, to see how the name travels into the
    // install note.
    Club::OpenedGameCard("7", R"(The "best")");
    driver.Step(2);
    subscription::GamesTabGame game;
    game.app_id = 7;
    game.bundle_id = "com.quillora.other";
    Club::ClickedDownload(game);
    driver.Step(2);
    // Index 1, because the opened card was reported before the click. Comparing the dumped text
    // fixes the order of the fields and rules out extra ones.
    EXPECT_EQ(Events("qcl").at(1)["ep"].Dump(),
              R"({"p":"intro","sp":"Intro","pl":"Games","a":"clicked_download","c":"7"})");
    EXPECT_EQ(QuillTools::Instance()->GetInstallTrackerByTarget("com.quillora.other").value().at(0).referrer,
              R"({"t":"games_tab","s":"The "best""})")
        << "the name goes in as it is; the install's event escapes the whole text";
}

TEST(Analytics, EachNetworkShowsARewardedAdAndItIsTracked) {
    // The test expects the networks to take turns in the order of this list, which the names in
    // the loop follow. The tracker requests below show 17 to be QuillAds.
    test::WriteSettings(R"({"stand_ins": {"app_config": {"settings": {"ad_tracker_enabled": true,
        "ad_priorities": [{"type": "video", "ad_networks": [17, 4, 3, 7]}]}}}})");
    drive::Driver driver;
    driver.Until("Intro");
    for (const char* network : {"QuillAds", "Kidoz", "SuperAwesome", "IronSource"}) {
        // The callback writes to this local by reference, so it has to run before the round ends.
        // The wait after closing the ad gives it time.
        bool rewarded = false;
        ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, [&](bool done) { rewarded = done; }));
        // The ad is closed only once its countdown is done, so the reward is due.
        driver.Until("Countdown/Done");
        driver.Tap("CloseAd");
        driver.Wait(1);
        EXPECT_TRUE(rewarded) << network;
        EXPECT_EQ(Events("ad_impression").back()["ep"]["n"], Json(network));
        EXPECT_EQ(Events("ad_finished").back()["ep"]["n"], Json(network));
    }

    std::vector<std::string> house;
    for (const standins::Request& request : Requests("/ad_tracker")) {
        // Loads are left out, which leaves one show and one finish for the house network.
        if (request.Param("ad_network_id") == "17" && request.Param("action") != "load") {
            house.push_back(request.target);
        }
    }
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(house.size(), 2U);
    EXPECT_EQ(house[0], "/ad_tracker?action=show&ad_network=QuillAds&ad_network_id=17&ad_type=video&ad_count=1"
                        "&ad_id=401&ad_key=rewarded&ad_location=watch_ad_button&ad_campaign_id=1&platform=android"
                        "&bundle_id=com.quillora.app.pombles&app_version=1.0.0");
    EXPECT_TRUE(engine::Contains(house[1], "?action=finished&"));

    for (const char* name :
         {"QuillPulsePackage.QuillPulse", "Ads.QuillAds", "SuperAwesome", "Kidoz", "Singular", "FirebaseAnalytics"}) {
        // The name becomes a full test name, as in "Quillora.KidozTest". Just the first line of
        // its result is checked.
        const auto lines = IntegrationTest::Create(fmt::format("Quillora.{}Test", name))->TestIntegration();
        EXPECT_EQ(lines.front().result, IntegrationTest::Result::Succeeded) << name;
    }
}

TEST(Analytics, TheConsoleTabsAnswerATester) {
    // The served config gives fps a limit of 0, which one event row must show, while the other
    // stays infinite.
    test::WriteSettings(R"({"stand_ins": {"analytics_config": {"defaultEvents": [{"ev": "fps", "mts": 0}]}}})");
    test::LeaveConsoleOpen();
    drive::Driver driver;
    driver.Until("Intro");
    test::OpenTab(driver, "QuillPulse");
    driver.Tap("Event#2");
    driver.Tap("Event#1");
    EXPECT_TRUE(engine::Contains(drive::TextOf("Event#1"), "can be tracked: 0\n"));
    EXPECT_TRUE(engine::Contains(drive::TextOf("Event#2"), "can be tracked: infinite\n"));
    test::OpenTab(driver, "Logs");
    driver.Tap("CopyLogs");
    EXPECT_TRUE(engine::Contains(engine::Device::ClipboardText(), "can be tracked: infinite\n"))
        << "the copied log holds the rows of every text tab";
    test::OpenTab(driver, "QuillPulse");
    driver.Tap("Percentage");
    // Twelve backspaces clear up to twelve characters that the field already holds. The 1.5 typed
    // after them is then read as 1, so the fraction is dropped.
    driver.Type(std::string(12, '\b') + "1.5");
    driver.Tap("ApplyPercentage");
    EXPECT_EQ(QuillPulseWrapper::UserPercentage(), 1);
    driver.Tap("UserId");
    // The notice is still there after 0.8 seconds and gone after 1.1, so both waits depend on how
    // long it is shown. The second check also proves that the clipboard holds the ID itself.
    driver.Wait(0.8F);
    EXPECT_EQ(drive::TextOf("UserId"), "User ID copied");
    driver.Wait(0.3F);
    EXPECT_EQ(drive::TextOf("UserId"), "User ID: " + engine::Device::ClipboardText());
    driver.Tap("UserId");

    test::OpenTab(driver, "QuillAds");
    driver.Wait(1.5F);
    driver.Tap("FilterInput");
    // Blanks alone count as empty: the red message appears, and the filter list keeps just the
    // entry that it had.
    driver.Type("   ");
    driver.Tap("AddFilter");
    EXPECT_EQ(drive::TextOf("ActionMessage"), "Ad Filter cannot be empty.");
    EXPECT_EQ(drive::FindNode("ActionMessage")->Get<ui::Text>()->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(drive::TextOf("FilterText"), "quillora_subscription\n");
    driver.Tap("CampaignInput");
    driver.Type("42");
    driver.Tap("SetCampaign");
    // The lists end each entry with a line break, hence the one after 42.
    EXPECT_EQ(drive::TextOf("CampaignText"), "42\n");
    driver.Tap("CachedInterstitial");
    driver.Until("AdScreen", 1);
}

} // namespace
} // namespace quillora
