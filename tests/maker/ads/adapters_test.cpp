#include "engine/audio/audio.hpp"
#include "engine/ui/widgets/button.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/integration_test.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/maker_app.hpp"

namespace quillora::ads {
namespace {

using standins::Conduct;
using Texts = std::vector<std::string>;

constexpr const char* WITH_QUALITY_KEY = R"({"settings": {"soomla_app_key": "key"}})";

double SecondsUntilReady() {
    test::StartBasePackage();
    EXPECT_TRUE(test::StepUntil([] { return AdServices::State() == AdServices::STATE_ENABLED; }));
    // The clock's reading is returned, not a difference, so the comparisons with 0.2 and 5 count
    // on a clock that begins near zero in each run.
    return engine::Time::RealNow();
}

TEST(AdQuality, ASilentSdkHoldsTheAdsBackForFiveSecondsAndTheUserIdStays) {
    test::InEarlierRun([] {
        test::ServeConfigChanges(WITH_QUALITY_KEY);
        test::StandIns().adQualitySdk.start = Conduct::Fail;
        EXPECT_LT(SecondsUntilReady(), 0.2);
        EXPECT_TRUE(test::WasLogged("Ad Quality Sdk Init Failed: NO_NETWORK_CONNECTION"));
    });
    // The id was saved although the SDK failed to start, and the next run must hand the SDK this
    // same id instead of a new one.
    ASSERT_TRUE(SavedData::HasKey("soomla_uid"));
    const std::string id = SavedData::GetString("soomla_uid");
    EXPECT_EQ(id.size(), 10U);

    standins::AdQualitySdk& sdk = test::StandIns().adQualitySdk;
    test::ServeConfigChanges(WITH_QUALITY_KEY);
    // An SDK that fails lets start-up go on at once; one that never answers holds it until the
    // wait of about five seconds runs out.
    sdk.start = Conduct::Stall;
    EXPECT_NEAR(SecondsUntilReady(), 5, 0.1);
    ASSERT_EQ(sdk.configs.size(), 1U);
    EXPECT_EQ(sdk.configs[0].userId, id);
    EXPECT_TRUE(sdk.configs[0].coppa);
    EXPECT_EQ(sdk.consent, false);
}

class IronSource : public testing::Test {
protected:
    void Start(const char* changes = R"({"settings": {"ad_tracker_enabled": true, "first_ad_delay": 0}})") {
        test::ServeConfigChanges(changes);
        test::StartBasePackage();
        test::StepSeconds(1);
    }

    // Clears the last answer first, so that a second show cannot be judged by it. ASSERT_TRUE
    // leaves this helper and not the test, so after a refused show outcome stays empty.
    void Show(AdLocationKeyword location = AdLocation::KEYWORD_WATCH_AD_BUTTON) {
        outcome.reset();
        ASSERT_TRUE(AdServices::ShowAd(location, [this](bool completed) { outcome = completed; }));
    }

    // A show must be open, as the button is looked up without a check. The 1.5 seconds after the
    // click are needed because a late reward still counts for a few frames, so the outcome is not
    // settled at once.
    static void WatchFor(engine::Seconds seconds) {
        test::StepSeconds(seconds);
        engine::Scenes::PersistentRoot().FindDeep("CloseAd")->Get<engine::ui::Button>()->Clicked.Raise();
        test::StepSeconds(1.5F);
    }

    /// The tracker's calls, without those about loads.
    static Texts Tracked() {
        Texts calls;
        for (const standins::Request& call : test::Server().Received(standins::base_routes::AD_TRACKER)) {
            if (call.Param("action") != "load") {
                // Keeps the query: /x?action=show gives action=show. Without a question mark
                // find() returns npos, npos + 1 wraps to 0, and the whole target is kept.
                calls.push_back(call.target.substr(call.target.find('?') + 1));
            }
        }
        return calls;
    }

    standins::MediationSdk& sdk = test::StandIns().mediationSdk;
    std::optional<bool> outcome;
};

TEST_F(IronSource, AWatchedVideoPaysAndIsTrackedWhileOneClosedEarlyDoesNot) {
    Start();
    Show();
    test::StepFrames(2);
    // Once the show is open, the frame count must stand still for 6.5 stepped seconds, which
    // proves that the game is held meanwhile.
    const std::int64_t frames = engine::Time::FrameCount();
    test::StepSeconds(6.5F);
    EXPECT_EQ(engine::Time::FrameCount(), frames);
    EXPECT_EQ(engine::Audio::ListenerVolume(), 0);
    WatchFor(0);
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(engine::Audio::ListenerVolume(), 1);
    const std::string network = "&ad_network=IronSource&ad_network_id=7&ad_type=video";
    // Both requests end alike, but ad_count goes with the show alone, so it is put in between
    // network and rest.
    const std::string rest =
        "&ad_source=stand-in&ad_id=101&ad_key=rewarded&ad_location=watch_ad_button&ad_campaign_id=1"
        "&platform=android&bundle_id=com.quillora.app.pombles&app_version=1.0.0";
    EXPECT_EQ(Tracked(), (Texts{"action=show" + network + "&ad_count=1" + rest, "action=finished" + network + rest}));

    Show();
    WatchFor(5.5F);
    EXPECT_EQ(outcome, false);
}

TEST_F(IronSource, ARewardCountsForFourFramesAfterTheClose) {
    sdk.shows = Conduct::Stall;
    Start();
    // A reward 4 frames after the close still pays. At 5 frames the answer false has been settled,
    // and the reward changes nothing.
    for (const auto& [lateFrames, pays] : {std::pair(4, true), {5, false}}) {
        Show();
        sdk.rewarded.Closed.Raise();
        test::StepFrames(lateFrames);
        sdk.RewardGranted.Raise();
        test::StepSeconds(1);
        EXPECT_EQ(outcome, pays) << lateFrames;
    }
}

TEST_F(IronSource, AFailedShowDoesNotPayAndASilentOneEndsAfterFiveSeconds) {
    Start();
    sdk.shows = Conduct::Fail;
    Show();
    test::StepSeconds(1);
    EXPECT_EQ(outcome, false);

    sdk.shows = Conduct::Stall;
    Show();
    // The show is still unanswered at 4.9 seconds and ended by 5.1. Ended this way it counts as
    // completed, unlike the failed show above.
    test::StepSeconds(4.9F);
    EXPECT_FALSE(outcome);
    test::StepSeconds(0.2F);
    EXPECT_EQ(outcome, true);
}

TEST_F(IronSource, AShowWithoutImpressionDataCountsOnceAndABannersIsNotTakenForIt) {
    sdk.sendsImpressionData = false;
    Start();
    Show(AdLocation::KEYWORD_BRANCH_START_END);
    test::StepFrames(2);
    // This report comes while the interstitial is open. Both counters below must still read 1, so
    // it may neither add a show nor keep the interstitial, whose own data never comes, from being
    // counted.
    sdk.ImpressionDataReady.Raise({.adUnit = "banner"});
    WatchFor(2);
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(AdServices::interstitials_shown, 1);
    EXPECT_EQ(AdServices::total_shown, 1);
}

TEST_F(IronSource, AChildIsDeclaredWhateverConsentWasSaved) {
    // The saved values must be in place before Start() runs the package, so SavedData is
    // initialised by hand here.
    SavedData::Init();
    SavedData::SetInt("gave_consent_to_collect_data", 1);
    SavedData::SetInt("age_over_kids_protection_limit", 1);
    Start();
    EXPECT_EQ(sdk.appKey, "pombles-kids");
    EXPECT_EQ(sdk.consent, false);
    EXPECT_EQ(sdk.metaData.size(), 11U);
    for (const auto& [key, value] : sdk.metaData) {
        EXPECT_EQ(value, key == "AdMob_MaxContentRating" ? "MAX_AD_CONTENT_RATING_G" : "true") << key;
    }
}

TEST_F(IronSource, TheIntegrationTestFailsForAListedNetworkThatTheBuildLacks) {
    Start();
    const auto check = IntegrationTest::Create("Quillora.IronSourceTest");
    // The last field is the enabled flag. While the inmobi entry is off, its absence from the
    // build does not spoil the result; switching it on further down does.
    check->integration_data.data = {{"ironsource_mediation_admob", "", true},
                                    {"ironsource_mediation_inmobi", "", false}};
    const std::vector<IntegrationTestResult> lines = check->TestIntegration();
    EXPECT_EQ(lines.at(0).result, IntegrationTest::Result::Succeeded);
    EXPECT_EQ(lines.at(3).text, "Configs were loaded\nNetwork Ids:\npombles-kids\npombles");

    check->integration_data.data.back().enabled = true;
    EXPECT_EQ(check->TestIntegration().at(2).text, "Scripting symbols were not added");
    EXPECT_EQ(check->TestIntegration().at(0).result, IntegrationTest::Result::Failed);
}

} // namespace
} // namespace quillora::ads
