#include "engine/platform/device.hpp"
#include "engine/ui/widgets/button.hpp"
#include "maker/ads/firebase/firebase_ad_tracking_listener.hpp"
#include "maker/ads/house/quill_ads.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"
#include "maker/base/debug/console/console.hpp"
#include "maker/base/debug/console/console_layout.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/integration_test.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/club/tracking/subscription_firebase_analytics.hpp"
#include "tests/support/maker_app.hpp"
#include "tests/support/reports.hpp"

namespace quillora::ads {
namespace {

using engine::Json;
using standins::Conduct;
using Texts = std::vector<std::string>;

constexpr AdLocationKeyword PLACE = AdLocation::KEYWORD_WATCH_AD_BUTTON;
constexpr int HOUSE = AdService::SERVICE_QUILLADS;
constexpr int SUPER_AWESOME = AdService::SERVICE_SUPER_AWESOME;

class AdNetworks : public testing::Test, public test::SilentReports {
protected:
    struct Unit {
        std::string type;
        // The placement. It may be a list divided by semicolons, such as 120;120 or abc;7 in the
        // tests below.
        std::string key = "1";
    };

    /// One place, served by these units of one network, in this order.
    void Start(int network, const std::vector<Unit>& units, std::string_view settings = "{}") {
        Json ads = Json::Array();
        for (const Unit& unit : units) {
            ads.Push(Json::Object({{"ad_network_id", network},
                                   {"priority", ads.Size()},
                                   {"enabled", true},
                                   {"key", unit.key},
                                   {"type", unit.type}}));
        }
        // Doubled braces are fmt's way of writing a literal one. The list of ads fills the first
        // single pair and the settings the second.
        test::ServeConfigChanges(fmt::format(
            R"({{"ads": [{{"keyword": "watch_ad_button", "ad": {}}}], "settings": {}}})", ads.Dump(), settings));
        // The listener comes first so that load reports made during start-up are caught. The ads
        // package is installed before the base package starts, and its objects are built and
        // started after it.
        QuillPulseListener::SetListener(this);
        InstallAdsPackage(test::StandIns().AdSdks());
        test::StartBasePackage();
        BuildAdsObjects(engine::Scenes::Root(), test::StandIns().AdSdks());
        StartAdsPackage();
        test::StepSeconds(1);
    }

    void TrackAdLoaded(int, bool, const std::string& loadFailReason, int, const std::string&,
                       const std::string& adFormat) override {
        // Joins format and reason, so "video:" with nothing after the colon stands for a load that
        // succeeded.
        loadReports.push_back(adFormat + ":" + loadFailReason);
    }

    void Show() {
        outcome.reset();
        ASSERT_TRUE(AdServices::ShowAd(PLACE, [this](bool completed) { outcome = completed; }));
    }

    // Returns the answer as it is 0.2 seconds after the close; an empty result means that none has
    // come by then.
    std::optional<bool> WatchFor(engine::Seconds seconds) {
        Show();
        test::StepSeconds(seconds);
        engine::Scenes::PersistentRoot().FindDeep("CloseAd")->Get<engine::ui::Button>()->Clicked.Raise();
        test::StepSeconds(0.2F);
        return outcome;
    }

    static void AwaitAd() {
        // A show uses up its ad, so a test has to wait until the place can serve another before it
        // shows again.
        ASSERT_TRUE(test::StepUntil([] { return AdServices::CanShowAd(PLACE, true); }));
    }

    Texts AttributionEvents() const {
        Texts names;
        for (const auto& event : attribution.events) {
            names.push_back(event.name);
        }
        return names;
    }

    standins::HouseAdsLibrary& library = test::StandIns().houseAdsLibrary;
    standins::AttributionSdk& attribution = test::StandIns().attributionSdk;
    std::optional<bool> outcome;
    Texts loadReports;
};

TEST_F(AdNetworks, EachRewardsOnlyAWatchedVideoAndSurvivesAFailedShow) {
    const std::pair<int, standins::AdNetwork*> networks[] = {{HOUSE, &library},
                                                             {SUPER_AWESOME, &test::StandIns().superAwesomeSdk},
                                                             {AdService::SERVICE_KIDOZ, &test::StandIns().kidozSdk}};
    for (const auto& network : networks) {
        SCOPED_TRACE(network.first);
        test::InEarlierRun([&] {
            Start(network.first, {{"video"}});
            EXPECT_EQ(loadReports, Texts{"video:"});
            EXPECT_EQ(WatchFor(7), true);
            AwaitAd();
            EXPECT_EQ(WatchFor(1), false);
            AwaitAd();
            // Set after the next ad has loaded, so it is the show that fails and not the load. The
            // caller must then hear false instead of waiting on.
            network.second->shows = Conduct::Fail;
            Show();
            test::StepSeconds(0.2F);
            EXPECT_EQ(outcome, false);
        });
        test::InEarlierRun([&] {
            Start(network.first, {{"interstitial"}});
            // An interstitial has no reward to earn, so a close after one second already counts as
            // completed.
            EXPECT_EQ(WatchFor(1), true);
        });
    }
}

TEST_F(AdNetworks, HouseVideosShareAStockAndFallBackOnTheCache) {
    Start(HOUSE, {{"video"}, {"interstitial_video"}});
    // From here on nothing is loaded anew. The first show uses up the stock that both units share,
    // which takes the second unit out of the loaded state too, so the next show has to come from
    // the cache.
    library.loads = Conduct::Fail;
    WatchFor(1);
    EXPECT_TRUE(library.calls.contains("showRewardedVideo"));
    EXPECT_NE(AdServices::unique_ads[1]->state, AdData::STATE_LOADED);
    EXPECT_EQ(WatchFor(7), true);
    EXPECT_TRUE(library.calls.contains("showCachedRewardedVideo"));
}

TEST_F(AdNetworks, AHouseAdsTimeOutDoesNotEndTheShow) {
    Start(HOUSE, {{"playable"}});
    library.shows = Conduct::Stall;
    Show();
    // An error whose text contains TIMEOUT_ERROR is reported as a failed load but leaves the show
    // open. The other error below ends the show with false.
    library.Report("Playable", "Error", "a TIMEOUT_ERROR came");
    test::StepSeconds(1);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(loadReports.back(), "playable:a TIMEOUT_ERROR came");
    library.Report("Playable", "Error", "broken");
    test::StepSeconds(0.2F);
    EXPECT_EQ(outcome, false);
}

TEST_F(AdNetworks, AHousePanelAppearsWithoutStoppingTheGame) {
    Start(HOUSE, {{"panel"}});
    AdServices::SetPanelAdOffset({10, 20});
    // False does not mean that nothing was shown: the panel appears, but it is no show that stops
    // the game and has to be waited for.
    EXPECT_FALSE(AdServices::ShowAd(PLACE));
    EXPECT_TRUE(engine::Scenes::PersistentRoot().FindDeep("PanelAd"));
    EXPECT_EQ(std::get<NativeObject>(library.calls.at("showPanel").at(3)),
              (NativeObject{"com.quillora.ads.models.AdOffset", {{"x", 10}, {"y", 20}}}));
    AdServices::HidePanelAd(true);
    test::StepFrames();
    EXPECT_FALSE(engine::Scenes::PersistentRoot().FindDeep("PanelAd"));
}

TEST_F(AdNetworks, TheHouseLibraryGetsItsSettingsAndTheCampaignFollowsTheClub) {
    using Club = subscription::SubscriptionFirebaseAnalytics;
    Start(HOUSE, {{"video"}}, R"({"quill_ads_video_interstitial_duration": 7, "quill_ads_vast_url": "u"})");
    EXPECT_EQ(std::get<int>(library.calls.at("interstitialVideoDuration").at(0)), 7);
    EXPECT_EQ(std::get<std::string>(library.calls.at("setVastUrl").at(0)), "u");
    EXPECT_EQ(library.filters, Texts{"quillora_subscription"});

    // Three calls must lead to two link requests in all, the second of them for the signed-in
    // state.
    Club::ParentalGateFailed();
    Club::SignInSuccess();
    Club::SignInSuccess();
    test::StepFrames(2);
    const auto links = test::Server().Received(standins::HouseAdsLibrary::CONVERSION_PATH);
    ASSERT_EQ(links.size(), 2U);
    EXPECT_TRUE(links[1].path.ends_with("/signed_in"));
}

TEST_F(AdNetworks, TheHouseTabLooksForTheConsoleForFiveSecondsAndThenGivesUp) {
    const auto hasTab = [] {
        return DebugConsole::instance && DebugConsole::instance->console.GetButtonForTab("QuillAds") != nullptr;
    };
    // The service started within the second before the console comes.
    for (const auto& [consoleAfter, tabbed] : {std::pair{1.5F, true}, std::pair{5.0F, false}}) {
        SCOPED_TRACE(consoleAfter);
        test::InEarlierRun([&] {
            Start(HOUSE, {{"video"}});
            ASSERT_TRUE(library.calls.contains("init"));
            // With the second in Start() added, the console comes at most 2.5 seconds after the
            // service in the first case, within the search. In the other case at least 5 seconds
            // have gone by, and the 3 seconds that follow bring no tab.
            test::StepSeconds(consoleAfter);
            EXPECT_FALSE(hasTab());
            debug::BuildDebugConsole(test::AddNode("Console"));
            test::StepSeconds(3);
            EXPECT_EQ(hasTab(), tabbed);
        });
    }
}

TEST_F(AdNetworks, ALoadReportFindsItsUnitByAWholePlacement) {
    test::StandIns().superAwesomeSdk.loads = Conduct::Fail;
    // 12 is also the beginning of 120, so matching by part of the key would credit the second
    // report to the video. The repeated 120 must not produce a report of its own either.
    Start(SUPER_AWESOME, {{"video", "120;120"}, {"interstitial", "12"}});
    EXPECT_EQ(loadReports, (Texts{"video:nofill", "interstitial:nofill"}));
}

TEST_F(AdNetworks, AChildDirectedShowTakesTheFirstPlacementThatHasAnAd) {
    using Format = standins::SuperAwesomeSdk::Format;
    standins::SuperAwesomeSdk& sdk = test::StandIns().superAwesomeSdk;
    // A placement that is not a number is placement 0.
    Start(SUPER_AWESOME, {{"video", "abc;7"}});
    // The later placement is loaded first, so the choice has to follow the key and not the order
    // of loading. The key abc;7 gives 0 and then 7: the ad of 0 is used and that of 7 stays
    // available.
    sdk.Load(Format::Video, 7);
    sdk.Load(Format::Video, 0);
    test::StepSeconds(0.5F);
    EXPECT_EQ(WatchFor(7), true);
    EXPECT_FALSE(sdk.HasAdAvailable(Format::Video, 0));
    EXPECT_TRUE(sdk.HasAdAvailable(Format::Video, 7));
}

TEST_F(AdNetworks, AttributionStartsChildSafeAndHearsOfMilestonesAndRevenue) {
    // 2560 megabytes are two and a half gigabytes, which must arrive below as the whole number 2.
    engine::Device::SetMemoryMegabytes(2560);
    Start(
        HOUSE, {{"video"}},
        R"({"ad_rates_by_ad_network": [{"ad_service_id": 17, "rates_by_country": [{"country": "US", "video": 0.5}]}]})");
    EXPECT_TRUE(attribution.started && attribution.under13 && attribution.dataSharingLimited);
    EXPECT_EQ(attribution.globalProperties["ram"], "2");
    test::StepSeconds(4.5F);
    // With 9 finished ads saved, the next one is the tenth and brings both milestone events along
    // with ad_finished.
    SavedData::SetInt("total_ads_finished", 9);
    // Closed after one second, the video earns the player nothing, yet it counts as a finished ad
    // and yields the configured rate of 0.5.
    WatchFor(1);
    EXPECT_EQ(AttributionEvents(),
              (Texts{"app_open", "first_open", "ad_finished", "ad_finished_10", "ad_finished_24h_10"}));
    ASSERT_EQ(attribution.revenues.size(), 1U);
    EXPECT_EQ(attribution.revenues[0].adPlatform, "QuillAds");
    EXPECT_EQ(attribution.revenues[0].revenue, 0.5);
}

TEST_F(AdNetworks, WithoutItsSecretAttributionIsStopped) {
    Start(HOUSE, {{"video"}}, R"({"singular_api_secret": ""})");
    // Watched long enough to pay, this ad would normally bring events and revenue; with tracking
    // stopped, no event may reach the SDK.
    WatchFor(7);
    EXPECT_TRUE(attribution.trackingStopped && !attribution.started);
    EXPECT_EQ(AttributionEvents(), Texts{});
    EXPECT_EQ(IntegrationTest::Create("Quillora.SingularTest")->TestIntegration().front().result,
              IntegrationTest::Result::Failed);
}

TEST(AnalyticsSdkListener, OnlyAcceptedCurrenciesPass) {
    // Lower case is raised, so eur passes as EUR. A code that is not accepted, or is too short, is
    // replaced by USD and not passed on.
    const std::pair<const char*, const char*> cases[] = {{"eur", "EUR"}, {"XYZ", "USD"}, {"", "USD"}, {"EU", "USD"}};
    for (const auto& [given, sent] : cases) {
        EXPECT_EQ(FirebaseAdTrackingListener::GetFirebaseCurrency(given), sent);
    }
}

} // namespace
} // namespace quillora::ads
