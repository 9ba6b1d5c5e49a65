#include <gtest/gtest.h>

#include "engine/scene/scenes.hpp"
#include "engine/ui/builders.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/start_scene_controller.hpp"
#include "maker/club/accounts/authentication_config.hpp"
#include "maker/club/config/subscription_data_config.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "standins/stand_ins.hpp"
#include "tests/play/packages/console_fixture.hpp"
#include "tests/play/setup.hpp"
#include "tests/support/logs.hpp"
#include "tests/support/maker_app.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/scene_query.hpp"

namespace quillora::subscription {
namespace {

using standins::Fault;
using test::Server;
using Config = SubscriptionDataConfig;

constexpr const char* ROUTE = "/api/v2/get_data";
// Version 1.4 is what the versions in DOWNLOADS are measured against, and the bundle name tells
// which document ended up applied.
constexpr std::string_view CACHED = R"({"version": "1.4", "app_info": {"bundle": "cached", "rew": true}})";

struct Download {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::string_view body;
    int status;
    // Whether the download counts as loaded from the server. This is not the same as being
    // applied: an older document counts, yet the cached one stays.
    bool counts;
    /// Of the document that is applied and is then in the cache.
    std::string_view bundle;
};

class ClubDownload : public testing::TestWithParam<Download> {};

TEST_P(ClubDownload, OnlyAGoodDocumentThatIsNoOlderReplacesTheCachedOne) {
    const Download& download = GetParam();
    test::WriteSavedFile(Config::CONFIG_FILE_NAME, CACHED);
    // The fetch at startup has to fail, so that the app runs on the cached document and the row's
    // reply arrives only through the explicit load below.
    Server().SetFault(ROUTE, Fault::Fail);
    drive::Driver driver;
    driver.Step(3);
    Server().SetFault(ROUTE, Fault::None);
    Server().Route(ROUTE, [&download](const standins::Request&) {
        return standins::Reply{.status = download.status, .body = std::string(download.body)};
    });
    Config::TryLoadingConfig();
    driver.Step(3);
    EXPECT_EQ(Config::isLoadedFromServer, download.counts);
    EXPECT_EQ(Config::appInfo.value().bundle, download.bundle);
    // The file is compared as a whole: either the cached text is untouched or the body was stored
    // exactly as it was sent.
    EXPECT_EQ(test::ReadSavedFile(Config::CONFIG_FILE_NAME), download.bundle == "cached" ? CACHED : download.body);
    // The last request is the one from the explicit load, since the failed attempts at startup
    // came before it.
    EXPECT_EQ(
        Server().Received(ROUTE).back().target,
        "/api/v2/get_data?bundle_id=com.quillora.app.pombles&app_version=1.0.0&platform=android&device_language=en");
}

// Versions compare part by part as numbers: 1.10 is later than 1.4 because 10 exceeds 4, though as
// text it would sort first, and 1.3.9 is older because 3 is below 4. An equal version still
// replaces the cached one. An error status, broken JSON or a version that is not numeric rejects
// the document, however high its number.
constexpr Download DOWNLOADS[] = {
    {"Equal", R"({"version": "1.4", "app_info": {"bundle": "new"}})", 200, true, "new"},
    {"LaterByNumber", R"({"version": "1.10", "app_info": {"bundle": "new"}})", 200, true, "new"},
    {"Older", R"({"version": "1.3.9", "app_info": {"bundle": "new"}})", 200, true, "cached"},
    {"ErrorWithABody", R"({"version": "9.0"})", 500, false, "cached"},
    {"CutShort", R"({"version": "9.0", "app)", 200, false, "cached"},
    {"MalformedVersion", R"({"version": "9.x"})", 200, false, "cached"}};
INSTANTIATE_TEST_SUITE_P(, ClubDownload, testing::ValuesIn(DOWNLOADS), [](const auto& row) { return row.param.name; });

TEST(ClubPanel, ADocumentsSignInIdsArriveOnlyOnceTheClubHasBeenSwitchedOff) {
    drive::Driver driver;
    std::vector<std::pair<bool, std::string>> seen;
    // Locals are destroyed in reverse order, so the owner goes before the list that the callback
    // writes to, and the driver goes last.
    const engine::Lifetime owner;
    // Records the sign-in id as it stands at the moment of each event. The expected pairs show
    // that the id is still empty when the club goes off and is filled in by the time it comes on
    // again.
    Config::SubscriptionEnabledChanged.Subscribe(owner, [&seen](bool enabled) {
        seen.emplace_back(enabled, AuthenticationConfig::Current().google_api_web_client_id);
    });
    driver.Step(3);
    ASSERT_TRUE(Config::isLoadedFromServer);
    EXPECT_EQ(seen, (std::vector<std::pair<bool, std::string>>{{false, ""}, {true, "stand-in-client"}}));
}

TEST(ClubPanel, ItsAdSwitchesHoldWhenTheAppConfigurationComesLater) {
    test::WriteSettings(R"({"stand_ins": {"club_config": {"app_info": {"interstitial": false}},
                                          "server_faults": {"/config/primary/": "Stall"}}})");
    drive::Driver driver;
    driver.Step(3);
    // Establishes the order under test: the club's document is in while the app configuration is
    // still stalled.
    ASSERT_TRUE(Config::isLoadedFromServer && !AppConfig::settings);
    Server().SetFault("/config/primary/", Fault::None);
    ASSERT_TRUE(driver.WaitUntil([] { return AppConfig::settings.has_value(); }, 60));
    // The club's document turned interstitials off before these settings existed, and their late
    // arrival must not turn them on again. Rewarded ads, which the override leaves alone, stay on.
    EXPECT_FALSE(AppConfig::settings->interstitial_ads_enabled);
    EXPECT_TRUE(AppConfig::settings->rewarded_ads_enabled);
}

// The fault on "/" covers every route, so neither the configuration nor any tab content can
// arrive.
TEST(ClubPanel, WithEveryServerDownATabGivesUpAndPlayStillWorks) {
    Server().SetFault("/", Fault::Fail);
    drive::Driver driver;
    driver.Until("GamesButton");
    driver.Wait(1);
    driver.Tap("AudioButtons/Holder/Sound");
    EXPECT_EQ(SavedData::GetInt("QuillIndicator_Sounds"), 1);

    driver.Tap("GamesButton");
    // Together with the half second allowed below, this pins the moment of giving up to between
    // 6.8 and 7.3 seconds after the tap.
    driver.Wait(6.8F);
    EXPECT_TRUE(drive::FindNode("LoadingIndicator") && !drive::FindNode("TabUnavailableView"));
    EXPECT_EQ(Server().Received(ROUTE).size(), 2U);
    driver.Until("TabUnavailableView", 0.5F);

    driver.Tap("PlayButton");
    driver.Until("Home");
    EXPECT_FALSE(SubscriptionRoot::IsOpen());
}

TEST(ClubPanel, AStartSceneOffersTheClubsButtonUnlessItHasItsOwn) {
    drive::Driver driver;
    driver.Until("GamesButton");
    // Where the panel is closed: beside the title screen it is open, and the button keeps out of its way.
    driver.Wait(1);
    driver.Tap("PlayButton");
    driver.Until("Home");
    ASSERT_FALSE(SubscriptionRoot::IsOpen());
    // The order matters: the first canvas is destroyed so that the lookup in the second pass can
    // only find the new one, and that one is kept for the tap after the loop.
    for (const bool own : {true, false}) {
        engine::Node& canvas =
            engine::ui::AddCanvas(engine::Scenes::Root(), {.name = "StartCanvas", .order = 1000}).GetNode();
        canvas.AddChild("Start").Add<StartSceneController>(
            StartSceneController::Definition{.disable_default_subscription_panel = own});
        driver.Step();
        // The button exists in the tree in both cases. The driver's lookup passes over it when the
        // scene has its own, which is how the test tells hidden from shown.
        EXPECT_TRUE(canvas.Find("SubscriptionPanel/SubscriptionButton"));
        EXPECT_EQ(drive::FindNode("StartCanvas/SubscriptionPanel/SubscriptionButton") != nullptr, !own);
        if (own) {
            canvas.Destroy();
        }
    }
    driver.Wait(1);
    driver.Tap("StartCanvas/SubscriptionPanel/SubscriptionButton");
    driver.Until("QuillClubButton");
    EXPECT_TRUE(SubscriptionRoot::IsOpen());
}

TEST(ClubPanel, TappingTheShownTabLeavesTheLoadingOneToFinish) {
    Server().SetFault("/", Fault::Fail);
    drive::Driver driver;
    driver.Until("GamesButton");
    driver.Wait(1);
    driver.Tap("QuillJamButton");
    driver.Wait(1);
    ASSERT_TRUE(drive::FindNode("QuilljamTab"));
    driver.Tap("GamesButton");
    driver.Wait(1);
    // Games has been loading for a second and QuillJam is still the tab on show. If this tap
    // dropped the load, the unavailable view would not appear. With the time limit seen above it
    // is due about six seconds from here, inside the seven allowed.
    driver.Tap("QuillJamButton");
    driver.Until("TabUnavailableView", 7);
}

TEST(ClubPanel, EachOpenedTabIsTaggedWithWhereThePanelWasOpened) {
    // A fatal assertion returns from the lambda only, which must return void for that, so the test
    // itself carries on after a failure here.
    const auto lastTabOpened = [](std::string_view tab, std::string_view placement, std::string_view subPlacement) {
        const auto events = standins::StandIns::Get().analyticsService.Events("qcl_a");
        ASSERT_FALSE(events.empty());
        const engine::Json& fields = events.back()["ep"];
        EXPECT_EQ(fields["a"].AsString(), "tab_opened");
        EXPECT_EQ(fields["c"].AsString(), tab);
        EXPECT_EQ(fields["p"].AsString(), placement);
        EXPECT_EQ(fields["sp"].AsString(), subPlacement);
    };
    drive::Driver driver;
    driver.Until("GamesButton");
    driver.Wait(1);
    driver.Tap("GamesButton");
    driver.Until("TopGroup");
    driver.Wait(1);
    lastTabOpened("Games", "intro", "Intro");

    // Past the lessons, which take the whole screen and hide the way to the club while they show.
    lumbrook::TutorialsSavedDataManager& lessons = lumbrook::SavedDataManager::Instance().TutorialDataManager();
    // Goes through the values of the enum, so no list of lessons has to be kept here. It must be
    // done before Play is tapped.
    for (const lumbrook::HubTutorials lesson : engine::ValuesOf<lumbrook::HubTutorials>()) {
        lessons.CompleteTutorial(lesson);
        lessons.CompleteSpecificHubTutorial(lesson);
    }
    driver.Tap("PlayButton");
    driver.Until("SubscriptionMenuButton", 60);
    driver.Wait(2);
    driver.Tap("SubscriptionMenuButton");
    driver.Wait(1);
    driver.Tap("QuillClubButton");
    driver.Until("CheckAllGames");
    driver.Wait(1);
    lastTabOpened("QuillClub", "intro", "rootButton");

    // Each swipe drags the page by 800 units, to bring the button near its end within reach of the
    // tap.
    for (int swipe = 0; swipe < 4; ++swipe) {
        driver.Drag("800,200", "800,1000", 0.3F);
        driver.Wait(1);
    }
    driver.Tap("CheckAllGames");
    driver.Until("TopGroup");
    driver.Wait(1);
    // A tab opened from inside the panel reports no placement, and names the button that led to it
    // instead.
    lastTabOpened("Games", "none", "CheckAllGamesButton");
}

TEST(ClubPanel, TheConsoleSwitchesShowAndFlipWhatIsSaved) {
    // Only the rewarded ads switch is seeded on, so the club switch starts as Disabled. Each tap
    // must change the label and the saved number together: 0 to 1 for the club, 1 to 0 for the
    // ads.
    test::SeedSave({{"debug_console_enabled", "1"}, {"subscription_video_ads", "1"}});
    drive::Driver driver;
    driver.Until("Intro");
    test::OpenTab(driver, "Subscription");
    EXPECT_EQ(drive::TextOf("Club active/Title"), "Club active");
    EXPECT_EQ(drive::TextOf("Rewarded ads/Button"), "Enabled");
    EXPECT_EQ(drive::TextOf("Club active/Button"), "Disabled");
    driver.Tap("Club active/Button");
    EXPECT_EQ(drive::TextOf("Club active/Button"), "Enabled");
    EXPECT_EQ(SavedData::GetInt("subscription_local_enabled"), 1);
    driver.Tap("Rewarded ads/Button");
    EXPECT_EQ(SavedData::GetInt("subscription_video_ads"), 0);
}

} // namespace

} // namespace quillora::subscription
