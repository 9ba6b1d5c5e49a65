/*
 * Drives the static AdServices through a simulated app and checks which network shows an ad, when
 * it may do so, and what the caller hears afterwards. The fixture registers its fake networks
 * before Start serves a configuration, boots the base package and steps enough frames for the
 * services to read it. A show then runs from Show through AdServices to a fake network, which
 * stays busy until the test calls AdCompleted, and a few stepped frames later the result lands in
 * outcomes. Time advances only by stepping frames, so delays, back-offs and the watchdog can be
 * checked in simulated seconds. The last two tests need no app and check plain values.
 */
#include "maker/base/ads/ad_services.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/widgets/button.hpp"
#include "maker/base/ads/mediation/ad_tables.hpp"
#include "maker/base/ads/reporting/analytics_helper.hpp"
#include "maker/base/ads/surfaces/in_game_ad_unit.hpp"
#include "maker/base/ads/surfaces/panel_ad_controller.hpp"
#include "maker/base/ads/test_ads/test_ads_controller.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/subscription/subscription_facade.hpp"
#include "tests/support/maker_app.hpp"

namespace quillora {
namespace {

constexpr AdLocationKeyword REWARDED = AdLocation::KEYWORD_WATCH_AD_BUTTON;
constexpr AdLocationKeyword FORCED = AdLocation::KEYWORD_BRANCH_START_END;

/// A network that answers loads at once and leaves a show open until the test ends it.
struct Network final : AdService {
    using AdService::AdService;

    bool fills = true;
    bool throws = false;
    int shows = 0;
    // Whole seconds of RealNow at each load request, fraction cut off, so that back-off gaps can
    // be compared exactly.
    std::vector<int> loadSeconds;
    /// Whether each hide of a panel was animated.
    std::vector<bool> panelHides;

    void Init() override { state = STATE_ENABLED; }
    void Update() override {}
    // Returns true even when the load fails: the outcome travels through the state of the ad, set
    // before this returns. A test can flip fills at any time and the next request obeys it.
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>&) override {
        loadSeconds.push_back(static_cast<int>(engine::Time::RealNow()));
        fills ? ad.SetLoaded() : ad.SetFailedToLoad();
        return true;
    }
    bool ShowAd(AdData& ad) override {
        // The throw comes before the base call and the count, so a failed show changes neither
        // shows nor the state of the ad or network.
        if (throws) {
            throw std::runtime_error("out of order");
        }
        AdService::ShowAd(ad);
        ++shows;
        // The ad is used up as soon as it is shown, and the network stays in STATE_SHOWING_AD
        // because nothing here ends the show. The test has to call AdCompleted, or let AdServices
        // give up on it.
        ad.SetEmpty();
        state = STATE_SHOWING_AD;
        return true;
    }
    void HidePanelAd(bool animated) override { panelHides.push_back(animated); }
};

/// A club whose configuration arrives when the test says so.
struct Club final : ISubscriptionPackageListener {
    bool loaded = false;

    bool IsSubscriptionEnabled() const override { return true; }
    bool SubscriptionSoundsMuted() const override { return false; }
    void SetSubscriptionSoundsMuted(bool) override {}
    bool ConfigIsLoaded() const override { return loaded; }
    bool InterstitialAdsEnabled() const override { return true; }
    bool RewardedAdsEnabled() const override { return true; }
    bool PromoAdsEnabled() const override { return true; }
    bool SubscriptionSceneOpened() const override { return false; }
    std::string ConfigFileName() const override { return "club.json"; }
    // Drops the listener, so a change of loaded is announced to nobody. Code that waits for the
    // club notices it only by asking ConfigIsLoaded again.
    void AddConfigLoadedListener(engine::Owner, std::function<void()>) override {}
    void RemoveConfigLoadedListener(engine::Owner) override {}
    void TryToOpenParentGateScene(std::function<void()>, std::function<void()>) override {}
};

class Mediation : public testing::Test {
protected:
    // Ownership passes to AdServices. The reference is read back from the end of the waiting list,
    // so this relies on Register appending there, and it must be taken before the services start.
    static Network& Add(int id) {
        AdServices::Register(std::make_unique<Network>(id));
        return static_cast<Network&>(*AdServices::unintialized_ad_services.back());
    }

    // The argument is spliced in after next_ad_delay, inside the settings object, so it must be
    // empty or begin with a comma. Doubled braces are literal braces for fmt; the single pair is
    // the slot. Network 3 has no settings and still runs, network 5 has settings without "enabled"
    // and ends up disabled, and the timed_gift entry lacks "enabled", which leaves that keyword
    // without a usable ad.
    void Start(std::string_view settings = "") {
        test::ServeConfigChanges(fmt::format(R"({{
            "ad_networks": [{{"ad_network_id": 3, "title": "A"}},
                            {{"ad_network_id": 4, "title": "B", "settings": {{"enabled": true, "max_rewarded_video_attempts": 3}}}},
                            {{"ad_network_id": 5, "title": "Off", "settings": {{}}}}],
            "ads": [{{"keyword": "watch_ad_button", "ad": [
                        {{"ad_network_id": 3, "fill_rate": 1, "enabled": true, "type": "video"}},
                        {{"ad_network_id": 4, "fill_rate": 3, "enabled": true, "type": "video"}},
                        {{"ad_network_id": 5, "fill_rate": 9, "enabled": true, "type": "video"}}]}},
                    {{"keyword": "branch_start_end", "ad": [{{"ad_network_id": 3, "enabled": true, "type": "interstitial"}}]}},
                    {{"keyword": "in_game", "ad": [{{"ad_network_id": 3, "enabled": true, "type": "in_game"}}]}},
                    {{"keyword": "timed_gift", "ad": [{{"ad_network_id": 3, "type": "banner"}}]}}],
            "settings": {{"soomla_app_key": "", "first_ad_delay": 30, "next_ad_delay": 90 {}}}}})",
                                             settings));
        test::StartBasePackage();
        test::StepFrames(3);
    }

    bool Show(AdLocationKeyword location = REWARDED) {
        // The callback belongs to popup: once popup is renewed, results of earlier shows no longer
        // reach outcomes.
        return AdServices::ShowAd(location, popup, [this](bool completed) { outcomes.push_back(completed); });
    }

    // Runs one rewarded show from start to end and returns the id of the network that was picked.
    // It needs an ad that can be shown at once. The service is fetched before AdCompleted because
    // active_service does not outlast the show; the two frames let the callback arrive.
    int ShowAndEnd(bool completed) {
        EXPECT_TRUE(Show());
        AdService& service = *AdServices::active_service;
        service.AdCompleted(completed);
        test::StepFrames(2);
        return service.service_id;
    }

    // Member initialisers run before the test body, so the three networks are registered before
    // any Start.
    Network& a = Add(3);
    Network& b = Add(4);
    Network& off = Add(5);
    engine::Lifetime popup;
    std::vector<bool> outcomes;
};

// The list names network 5 first, but it is disabled and gets skipped, so the six entries for
// network 3 decide the first six shows. After that the fill rates 1 and 3 share the shows, giving
// network 4 about 400 * 3 / (1 + 3) = 300 of them. If the disabled network's rate of 9 counted
// too, the share would be only about 92.
TEST_F(Mediation, ListedNetworksGoFirstOnceAndThenFillRatesDecide) {
    Start(R"(, "ad_priorities": [{"type": "video", "ad_networks": [5, 3, 3, 3, 3, 3, 3]}])");
    for (int reading = 0; reading < 2; ++reading) {
        for (int show = 0; show < 6; ++show) {
            EXPECT_EQ(ShowAndEnd(true), 3);
        }
        // Drops the count of the previous reading, so that each pass measures its own 400 shows.
        b.shows = 0;
        for (int show = 0; show < 400; ++show) {
            ShowAndEnd(true);
        }
        // The pick is random. The standard deviation is sqrt(400 * 0.75 * 0.25), about 8.7, so 45
        // allows roughly five of them.
        EXPECT_NEAR(b.shows, 300, 45);
        // Reading the configuration again must also restart the priority list; the second pass
        // expects six shows from network 3 once more.
        AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
        test::StepFrames(2);
    }
    EXPECT_EQ(off.state, AdService::STATE_DISABLED);
}

TEST_F(Mediation, FailedLoadsBackOffAndLeaveOnlyNoFill) {
    a.fills = b.fills = false;
    Start();
    test::StepSeconds(60);
    // The waits double from 3 to 6 seconds. No fourth request follows within the minute, since
    // network 4 is configured with max_rewarded_video_attempts of 3.
    EXPECT_EQ(b.loadSeconds, (std::vector{0, 3, 9}));
    EXPECT_EQ(AdServices::unique_ads.front()->attempt, 5);
    // With true the question is whether an ad is loaded now; with false it is only whether the
    // location could serve one. After failed loads the two answers differ.
    EXPECT_FALSE(AdServices::CanShowAd(REWARDED, true));
    EXPECT_TRUE(AdServices::CanShowAd(REWARDED, false));
    // The first Show returns false, so the second one runs as well. Two failed shows still leave a
    // single log line.
    EXPECT_FALSE(Show() || Show());
    EXPECT_EQ(test::CountLogged("No Fill for 'watch_ad_button'"), 1);
    EXPECT_TRUE(AdServices::RewardedAdsEnabled());

    // The expectation has to be set before the call that logs the error.
    test::ExpectError("does not contain any enabled ads for 'timed_gift' keyword");
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_TIMED_GIFT));
}

// Network 4 is listed first so that it is certainly tried first. Its exception must stay inside
// AdServices, and the same Show call must still succeed with network 3. The log names the network
// by its title, B, not by its number.
TEST_F(Mediation, ANetworkThatThrowsGivesWayToTheNext) {
    b.throws = true;
    Start(R"(, "ad_priorities": [{"type": "video", "ad_networks": [4]}])");
    EXPECT_EQ(ShowAndEnd(true), 3);
    EXPECT_TRUE(test::WasLogged("Failed to show ad from ad service ID: B with error: out of order"));
}

// The two waits come from first_ad_delay (30) and next_ad_delay (90) in the served settings. The
// show in between is a rewarded one that was not completed, and it still starts the 90 seconds.
TEST_F(Mediation, ForcedAdsWaitAfterTheStartAndAfterAnyAd) {
    Start();
    // Measures from the moment of the call, not from the start of the app. The frames that Start
    // has already stepped are missing from the first result, which the tolerance of 0.1 s absorbs.
    const auto secondsUntilForced = [] {
        const double start = engine::Time::RealNow();
        EXPECT_TRUE(test::StepUntil([] { return AdServices::CanShowAd(FORCED, true); }, 200));
        return engine::Time::RealNow() - start;
    };
    EXPECT_NEAR(secondsUntilForced(), 30, 0.1);
    ShowAndEnd(false);
    EXPECT_NEAR(secondsUntilForced(), 90, 0.1);
    // The switch is changed on the live settings and stops only forced ads; a rewarded one can
    // still be shown straight afterwards.
    AppConfig::settings->interstitial_ads_enabled = false;
    EXPECT_FALSE(Show(FORCED));
    EXPECT_TRUE(Show(REWARDED));
}

TEST_F(Mediation, EveryShowEndsWithOneCallback) {
    // With network 4 empty, network 3 serves all shows below, so the test can end each of them
    // through a.
    b.fills = false;
    Start();
    ShowAndEnd(true);
    ShowAndEnd(false);

    ASSERT_TRUE(Show());
    // A second request during an open show is refused and must not add an outcome of its own.
    EXPECT_FALSE(Show());
    // Twelve seconds exceed the reward time, so the network's false is turned into true for the
    // caller.
    test::StepSeconds(12);
    EXPECT_TRUE(engine::Scenes::PersistentRoot().FindDeep("AdOverlay")->IsActiveInScene());
    a.AdCompleted(false);
    test::StepFrames(2);
    EXPECT_FALSE(engine::Scenes::PersistentRoot().FindDeep("AdOverlay")->IsActiveInScene());
    EXPECT_EQ(outcomes, (std::vector{true, false, true})) << "longer than the reward time counts as completed";

    ASSERT_TRUE(Show());
    // The frame that armed the watchdog, then 60 s of frames.
    test::StepSeconds(60);
    EXPECT_EQ(AdServices::State(), AdServices::STATE_SHOWING_AD);
    test::StepFrames(1);
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
    // The watchdog has already reported false, so this late completion must not produce a second
    // callback: outcomes grows by one entry, not two.
    a.AdCompleted(true);
    test::StepFrames(2);
    EXPECT_EQ(outcomes, (std::vector{true, false, true, false})) << "the watchdog";

    ASSERT_TRUE(Show());
    // Renewing the owner drops the pending callback. The show itself still has to end properly, or
    // the next Show would be refused.
    popup.Renew();
    a.AdCompleted(true);
    test::StepFrames(2);
    EXPECT_EQ(outcomes.size(), 4U) << "the popup is gone";

    ASSERT_TRUE(Show());
    // Switching off ends the open show with false. The result of the previous show, which was
    // completed, must not leak into this one.
    AdServices::SetState(AdServices::STATE_DISABLED);
    test::StepFrames(2);
    EXPECT_EQ(outcomes, (std::vector{true, false, true, false, false}))
        << "switched off during the show, after a completed one";
    EXPECT_FALSE(AdServices::active_service);
}

// A new reading of the configuration during a show ends that show with false and brings the
// services back to enabled. The old network's completion arrives afterwards and must be ignored,
// neither adding an outcome nor being credited to the next show, which gets its own true.
TEST_F(Mediation, AShowCutShortByARestartStillGetsItsCallback) {
    b.fills = false;
    Start();
    ASSERT_TRUE(Show());
    test::StepFrames(1);
    AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
    test::StepFrames(3);
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
    EXPECT_EQ(outcomes, std::vector{false});
    a.AdCompleted(true);
    test::StepSeconds(1);
    ASSERT_TRUE(test::StepUntil([] { return AdServices::CanShowAd(REWARDED, false); }, 30));
    ASSERT_TRUE(Show());
    a.AdCompleted(true);
    test::StepFrames(2);
    EXPECT_EQ(outcomes, (std::vector{false, true}));
}

// With ads_enabled false the networks are not switched on either, so network 3 reports itself as
// disabled along with the services.
TEST_F(Mediation, StaysOffWhenTheConfigurationSaysSo) {
    Start(R"(, "ads_enabled": false)");
    EXPECT_EQ(AdServices::State(), AdServices::STATE_DISABLED);
    EXPECT_FALSE(AdServices::RewardedAdsEnabled() || Show());
    EXPECT_EQ(a.state, AdService::STATE_DISABLED);
}

TEST_F(Mediation, WaitsForAConsentFlowThatAnnouncedItself) {
    // Has to be announced before Start, or the services would not stop to wait. Collected settings
    // alone do not release them; UnlockPrivacyInit is needed as well.
    AdServices::WaitForPrivacySettings(true);
    Start();
    AdServices::PrivacySettingsCollected();
    test::StepFrames();
    EXPECT_EQ(AdServices::State(), AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
    AdServices::UnlockPrivacyInit();
    test::StepFrames();
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
}

TEST_F(Mediation, ImpressionsReachTheListenersWithRatesForThePlayersCountry) {
    struct Listener : AnalyticsHelper::IOnTrackAdImpressionEvent {
        std::string counts;
        AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::Trackers::singular; }
        void TrackAdImpressionEvent(const std::string&, const std::string&, const std::string& count,
                                    const std::string&, const std::optional<ImpressionData>&) override {
            // Joining the counts into one string checks their values and their order in a single
            // comparison.
            counts += count;
        }
    } listener;
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(&listener);
    // Network 3 matches the player's country in the list "ca;us" and gets 2, although the general
    // entry comes first. Network 4 has no matching country and falls back to "all" with 4; the
    // spelling "ALL" or "all" makes no difference. An ad type without a rate yields no value.
    Start(R"(, "ad_rates_by_ad_network": [
        {"ad_service_id": 3, "rates_by_country": [{"country": "ALL", "static": 1}, {"country": "ca;us", "static": 2}]},
        {"ad_service_id": 4, "rates_by_country": [{"country": "de", "static": 3}, {"country": "all", "static": 4}]}])");
    EXPECT_EQ(a.TryGetImpressionRate("static"), 2);
    EXPECT_EQ(b.TryGetImpressionRate("static"), 4);
    EXPECT_FALSE(a.TryGetImpressionRate("in_game"));

    const AdLocation* location = AdServices::ad_locations.front();
    a.TrackEvent("show", location, "video");
    a.TrackEvent("show", location, "panel");
    a.TrackEvent("finished", location, "video");
    a.TrackEvent("show", nullptr, "video");
    a.TrackEvent("show", location, "playable");
    AnalyticsHelper::TrackAdImpressions("A", "show", location, "video", {}, AnalyticsHelper::Trackers::firebase);
    EXPECT_EQ(listener.counts, "13");
    EXPECT_EQ(AdServices::total_shown, 2);
}

TEST_F(Mediation, ASurfaceGetsItsAdWithoutHoldingUpTheGame) {
    Start();
    engine::Node& placeholder = test::AddNode("Placeholder");
    const auto& sprite = placeholder.Add<engine::SpriteRenderer>();
    const auto& graphic = placeholder.Add<engine::ui::Image>();
    auto& surface = test::AddNode().Add<InGameAdUnit>(InGameAdUnit::Definition{.placeholder = placeholder});
    // Only the visuals of the placeholder are switched off. Its node stays active, because the
    // surface still uses its place.
    EXPECT_FALSE(sprite.IsEnabled() || graphic.IsEnabled());
    EXPECT_TRUE(placeholder.IsActiveSelf());
    EXPECT_EQ(a.shows, 1);
    // The fake network considers itself busy, but an in-game ad must not move AdServices into its
    // showing state, which would block other shows.
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
    EXPECT_EQ(AdServices::GetInGameAdUnits().size(), 1U);
    // No frame is stepped after this: the surface has to leave the list as soon as its node is
    // destroyed.
    surface.GetNode().Destroy();
    EXPECT_TRUE(AdServices::GetInGameAdUnits().empty());
}

TEST_F(Mediation, TheStartPanelWaitsForTheClubAndLeavesWithItsController) {
    test::ServeConfigChanges(R"({"ad_networks": [{"ad_network_id": 3, "title": "A"}],
        "ads": [{"keyword": "start_panel", "ad": [{"ad_network_id": 3, "enabled": true, "type": "panel"}]}],
        "settings": {"soomla_app_key": ""}})");
    Club club;
    // The facade keeps a pointer to a local object, so it is set before the package starts and
    // cleared at the end of the test.
    SubscriptionFacade::SetListener(&club);
    test::StartBasePackage();
    auto& panel = test::AddNode().Add<PanelAdController>();
    test::StepFrames(3);
    EXPECT_EQ(panel.state, PanelAdController::STATE_WAITING);
    EXPECT_EQ(a.shows, 0);

    club.loaded = true;
    test::StepFrames(3);
    EXPECT_EQ(panel.state, PanelAdController::STATE_SHOWING);
    EXPECT_EQ(a.shows, 1);
    panel.GetNode().Destroy();
    test::StepFrames();
    // Destroying the controller hides the panel exactly once and without animation.
    EXPECT_EQ(a.panelHides, std::vector{false});
    SubscriptionFacade::SetListener(nullptr);
}

TEST_F(Mediation, TestAdsTakeOverUntilTheConfigurationIsReadAgain) {
    Start();
    AdServices::SetupTestAds();
    // The second call must change nothing; the size of unique_ads would show doubled units.
    AdServices::SetupTestAds();
    EXPECT_EQ(AdServices::unique_ads.size(), 3U);
    for (const char* button : {"CloseCompleted", "CloseNotCompleted"}) {
        // Gives the test ads time to load, since they do not answer at once like the fake
        // networks.
        test::StepSeconds(0.6F);
        ASSERT_TRUE(Show());
        test::StepSeconds(6);
        engine::Scenes::PersistentRoot().FindDeep(button)->Get<engine::ui::Button>()->Clicked.Raise();
    }
    test::StepFrames();
    EXPECT_EQ(outcomes, (std::vector{true, false}));
    EXPECT_EQ(a.shows + b.shows, 0);

    // Reading the configuration puts the registered networks back in charge, so the next show must
    // not come from the test service.
    AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
    test::StepFrames(2);
    EXPECT_NE(ShowAndEnd(true), AdService::SERVICE_TEST_ADS);
}

TEST_F(Mediation, ATestPanelKeepsToItsCornerWhileTheConsoleIsOpen) {
    test::ServeConfigChanges(R"({"ad_networks": [{"ad_network_id": 3, "title": "A"}],
        "ads": [{"keyword": "start_panel", "ad": [{"ad_network_id": 3, "enabled": true, "type": "panel"}]}],
        "settings": {"soomla_app_key": ""}})");
    test::StartBasePackage();
    test::StepFrames(3);
    AdServices::SetupTestAds();
    test::StepSeconds(0.6F);
    TestAdsController& controller = *TestAdsController::instance;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL));
    const engine::Vec2 screen = engine::Screen::Size();
    const float multiplier = std::max(screen.x, screen.y) / 1280;
    EXPECT_EQ(controller.position, screen - engine::Vec2(95, 120)) << "as made";
    DebugConsole::console_open = true;
    test::StepFrames();
    // The offset is the panel size of 85 by 110 plus a margin of 10, scaled by the longer screen
    // side over 1280. For a side of 1920 the factor is 1.5: the panel measures 127.5 by 165,
    // starts 142.5 and 180 from the far edges, and keeps a margin of 15. Before the console opens,
    // the position is still unscaled.
    EXPECT_EQ(controller.position, screen - engine::Vec2(95, 120) * multiplier);
    EXPECT_EQ(controller.panelAdSize * controller.multiplier, engine::Vec2(85, 110) * multiplier);
    AdServices::HidePanelAd(false);
    EXPECT_FALSE(controller.showPanel);
}

TEST_F(Mediation, ATestLoadThatEndsAfterTheNetworksAreBackMarksNoneOfTheirUnits) {
    Start();
    AdServices::SetupTestAds();
    test::StepFrames(2);
    // The networks must stop filling before the configuration is read again; otherwise their own
    // loads would succeed and hide a wrongly marked unit.
    a.fills = b.fills = false;
    AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
    test::StepFrames(2);
    const AdService& network = *FindAdService(AdServices::ad_services, AdService::SERVICE_TEST_ADS);
    EXPECT_TRUE(network.ads.empty());
    EXPECT_EQ(a.ads.size(), 3U) << "each unit once, after a second reading";

    // Long enough for the abandoned test load to end. If it marked a unit of the real networks as
    // loaded, the check below would find an ad.
    test::StepSeconds(1);
    EXPECT_FALSE(AdServices::CanShowAd(REWARDED, true));
}

TEST(AdLocation, AConfiguredKeywordKeepsItsTextAfterTheConfigurationGoes) {
    auto text = std::make_unique<std::string>("watch_ad_button");
    const AdLocation location{.keyword = *text};
    // Frees the text first, so the comparisons only hold if the keyword made its own copy.
    text.reset();
    EXPECT_EQ(location.keyword, AdLocation::KEYWORD_WATCH_AD_BUTTON);
    EXPECT_NE(location.keyword, AdLocation::KEYWORD_START);
    EXPECT_EQ(location.keyword.getKeyword(), "watch_ad_button");
}

// The result is what has to stand before an added parameter: "?" without a query, "&" after an
// existing parameter, nothing after a bare "?". A question mark behind "#" belongs to the fragment
// and does not count, while "c?#b" has an empty query before its fragment.
TEST(AnalyticsHelper, TheAdSourceJoinsTheQueryThatTheURLHas) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"https://stats.test/c", "?"},      {"https://stats.test/c?", ""},   {"https://stats.test/c?a=1", "&"},
        {"https://stats.test/c#at?b", "?"}, {"https://stats.test/c?#b", ""}, {"/c?", ""}};
    for (const auto& [url, start] : cases) {
        EXPECT_EQ(AnalyticsHelper::GetStartOfQueryParameter(url), start) << url;
    }
}

} // namespace
} // namespace quillora
