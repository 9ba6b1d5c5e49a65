#include "maker/base/config/app_config.hpp"

#include "engine/core/paths.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/config/ab_testing.hpp"
#include "maker/base/privacy/privacy_settings.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/maker_app.hpp"
#include "tests/support/saved_files.hpp"

namespace quillora {
namespace {

using standins::Fault;
using test::Server;
using namespace standins::base_routes;

// A first run is expected to get test 1. So 9, limited to "us;GB", and 8, which names no countries
// at all, must both be passed over, although they come first and also have a full share.
constexpr const char* ONE_TEST = R"({"settings": {"ab_tests": {"tests": [
    {"test_id": 9, "percentage": 1.0, "enabled_countries": "us;GB"},
    {"test_id": 8, "percentage": 1.0},
    {"test_id": 1, "percentage": 1.0, "enabled_countries": "ALL", "variants": [{"variant_id": 2, "parameters": "p"}]}]}}})";

void RunUntilReady() {
    // ASSERT_TRUE only leaves this helper when it fails; the calling test carries on with its own
    // checks.
    test::StartBasePackage();
    ASSERT_TRUE(test::StepUntil([] { return AppConfig::State() == AppConfig::STATE_READY; }));
}

std::string Cached(const char* file = "app_config.json") {
    return test::ReadSavedFile(file);
}

TEST(AppConfig, AsksTheSecondaryServerWhenThePrimaryFailsAndCachesItsReply) {
    const std::string reply = R"({"info": {"production_app_id": "77", "country": "LT"}})";
    engine::Device::SetLocale("pt_BR");
    Server().SetFault(PRIMARY_CONFIG, Fault::Fail);
    Server().Route(SECONDARY_CONFIG, [reply](const auto&) { return standins::Reply{.body = reply}; });
    RunUntilReady();

    // The locale pt_BR goes into the query as its language part alone, "pt".
    const std::string file = "com.quillora.app.pombles.android.json?lang=pt&production_app_id=1644";
    const auto requests = Server().Received("/config");
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].target, PRIMARY_CONFIG + file);
    EXPECT_TRUE(test::WasLogged("Config loaded from: " + Server().Url(SECONDARY_CONFIG) + file));
    // A failed primary must hand over at once, not after a timeout.
    EXPECT_LE(engine::Time::FrameCount(), 2);
    // The JSON cache keeps the reply byte for byte, while the XML one is built from its content:
    // it holds the reply's 77, not the 1644 sent with the request.
    EXPECT_EQ(Cached(), reply);
    EXPECT_TRUE(Cached("app_config.xml").ends_with("<production_app_id>77</production_app_id></settings></data>"));
    EXPECT_EQ(AppConfig::settings->ad_reward_time, 10);
}

TEST(AppConfig, RubbishFromTheServersLeavesTheCacheToFallBackOn) {
    test::InEarlierRun([] {
        test::ServeConfigChanges(R"({"info": {"country": "LT"}})");
        RunUntilReady();
    });
    const std::string cache = Cached();
    Server().SetFault(PRIMARY_CONFIG, Fault::Rubbish);
    // This reply is valid JSON but has neither info nor settings, so being readable is not enough
    // to be accepted or to replace the cache.
    Server().Route(SECONDARY_CONFIG, [](const auto&) { return standins::Reply{.body = R"({"error": "busy"})"}; });
    RunUntilReady();
    EXPECT_TRUE(test::WasLogged("Config loaded from: cached"));
    EXPECT_EQ(AppConfig::info->country, "LT");
    EXPECT_EQ(Cached(), cache);
}

TEST(AppConfig, WithoutANetworkOrAWholeCacheTheBuiltInOneServes) {
    engine::Files::CreateFolder(engine::paths::Files());
    // A record cut off in the middle: the cache file exists but cannot be parsed, so the loader
    // has to go on to the embedded configuration.
    engine::Files::Write(engine::paths::Files("app_config.json"), "{\"info\": ");
    engine::Http::SetReachable(false);
    RunUntilReady();
    EXPECT_TRUE(test::WasLogged("Config loaded from: embedded"));
    EXPECT_TRUE(AppConfig::using_embeded_config);
    EXPECT_EQ(AppConfig::info->country, "XX");
    EXPECT_TRUE(Server().Received().empty());
}

TEST(AppConfig, GivesUpOnAStalledServerAfterThirtySeconds) {
    Server().SetFault(PRIMARY_CONFIG, Fault::Stall);
    test::StartBasePackage();
    // The two steps add up to 30.1 seconds, so the limit falls between the checks before and after
    // it.
    test::StepSeconds(29.9F);
    EXPECT_FALSE(AppConfig::settings);
    test::StepSeconds(0.2F);
    EXPECT_TRUE(test::WasLogged("Config loaded from: " + Server().Url(SECONDARY_CONFIG)));

    // With the stall lifted the first server could still answer. A count of one shows that the
    // configuration is not loaded a second time.
    Server().SetFault(PRIMARY_CONFIG, Fault::None);
    test::StepFrames(5);
    EXPECT_EQ(test::CountLogged("Config loaded: "), 1);
}

TEST(ABTesting, AFirstRunGetsTheTestOfItsCountryAndKeepsIt) {
    test::InEarlierRun([] {
        test::ServeConfigChanges(ONE_TEST);
        RunUntilReady();
        EXPECT_EQ(SavedData::GetString("ab_test_id"), "1");
    });
    RunUntilReady();
    EXPECT_EQ(ABTesting::State(), ABTesting::STATE_ENABLED);
    EXPECT_EQ(std::tie(ABTesting::test_id, ABTesting::variant_id, ABTesting::variant_parameters),
              std::tuple(1, 2, "p"));
}

TEST(ABTesting, ALaterRunIsNeverAssigned) {
    test::InEarlierRun(RunUntilReady);
    // The tests appear only after a launch without them, so this install is no longer new and has
    // to stay unassigned.
    test::ServeConfigChanges(ONE_TEST);
    RunUntilReady();
    EXPECT_EQ(ABTesting::State(), ABTesting::STATE_DISABLED);
    EXPECT_FALSE(SavedData::HasKey("ab_test_id"));
}

TEST(ABTesting, TestsGetTheirSharesAndOneWithoutVariantsGivesVariantZero) {
    ASSERT_TRUE(AppConfig::InitData(R"({"info": {"country": "GB"}, "settings": {"ab_tests": {"tests": [
        {"test_id": 1, "percentage": 0.3, "enabled_countries": "US;GB", "variants": []},
        {"test_id": 2, "percentage": 0.2, "enabled_countries": "ALL"}]}}})"));
    std::array<int, 3> installs{};
    for (int install = 0; install < 2000; ++install) {
        // An install that gets no test has to count in slot 0, and AssignTest has to start from
        // the same state each time.
        ABTesting::test_id = 0;
        ABTesting::SetState(ABTesting::STATE_INITIALIZING);
        ABTesting::AssignTest();
        ++installs.at(ABTesting::test_id);
        ASSERT_EQ(ABTesting::variant_id, 0);
    }
    // Shares are taken from all installs: 0.3 and 0.2 of 2000 are 600 and 400. Were the second
    // share taken from the 1400 left over, it would be about 280. The margin of 70 is more than
    // three standard deviations for either count.
    EXPECT_NEAR(installs[1], 600, 70);
    EXPECT_NEAR(installs[2], 400, 70);
}

TEST(PrivacySettings, TheConfigurationAndTheAgeOverruleSavedConsent) {
    // Consent is saved as 1 for every row, so a false in the last column comes from the
    // configuration or the age. In the second row the saved age of 0 is enough to withhold it. In
    // the last two, override_privacy_comp is on: the third row loses consent but keeps its age,
    // and the fourth loses the age and consent with it.
    const struct {
        int savedOverAge;
        const char* overrides;
        bool overAge, consent;
    } cases[] = {
        {1, R"("override_age_settings": true, "override_data_settings": true)", true, true},
        {0, R"("override_privacy_comp": false)", false, false},
        {1, R"("override_privacy_comp": true, "override_data_settings": true)", true, false},
        {1, R"("override_privacy_comp": true, "override_age_settings": true)", false, false},
    };
    SavedData::Init();
    for (const auto& each : cases) {
        SavedData::SetInt("age_over_kids_protection_limit", each.savedOverAge);
        SavedData::SetInt("gave_consent_to_collect_data", 1);
        AppConfig::initializing_app_config_data = false;
        // Doubled braces come out as single ones, so the text becomes {"settings": {...}} with the
        // row's overrides inside.
        ASSERT_TRUE(AppConfig::InitData(fmt::format(R"({{"settings": {{{}}}}})", each.overrides)));
        EXPECT_EQ(PrivacySettings::age_over_kids_protection_limit, each.overAge) << each.overrides;
        EXPECT_EQ(PrivacySettings::consent_to_collect_data, each.consent) << each.overrides;
    }
    // A consent flow that comes after the configuration cannot unlock the setters.
    PrivacySettings::WaitForPrivacySettings(false);
    PrivacySettings::SetDataCollectionConsent(true);
    EXPECT_FALSE(PrivacySettings::consent_to_collect_data);
}

} // namespace
} // namespace quillora
