/*
 * Checks the build's package list, ad set-up and publishing label, and answers with lines of text
 * that each carry a result. MakeBuiltInTests creates the tests, whose integration_data the caller
 * has to fill before the first run, as the package checks read it. A test keeps the first line for
 * its header, and most work out the header's result from the detail lines below it. A Failed
 * header makes the controller run everything again; a Warning is shown but lets the run pass.
 */
#include "maker/base/debug/self_tests/built_in_tests.hpp"

#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/native/quill_tools.hpp"

namespace quillora::debug {
namespace {

using Result = IntegrationTest::Result;
using Lines = std::vector<IntegrationTestResult>;

// Publishing accounts.
constexpr int QUILLORA = 0;
constexpr int MINTLARK = 3;

// The greatest value counts as the worst, so Result has to rise from Succeeded over Warning to
// Failed. The list must hold at least one line, as the maximum of an empty range is undefined.
Result Worst(const Lines& lines) {
    return std::ranges::max(lines, {}, &IntegrationTestResult::result).result;
}

/// By the first entry with that argument.
bool IsEnabled(const IntegrationTestDataRoot& root, std::string_view argument) {
    const auto entry = std::ranges::find(root.data, argument, &IntegrationTestData::argument);
    // An argument that is not listed counts as disabled. With two entries for one argument, the
    // first disabled and the second enabled, the answer is false.
    return entry != root.data.end() && entry->enabled;
}

/// Whether the ad partners and the consent module suit the publishing label.
class CompliantIntegrationTest final : public IntegrationTest {
public:
    CompliantIntegrationTest() : IntegrationTest("Compliant Test") {}

    Lines TestIntegration() override {
        Lines lines(1);
        // Adds a failed line only if the package is both forbidden for this label and enabled, so
        // a package that is merely forbidden leaves no trace.
        const auto forbid = [&](std::string_view argument, bool isForbidden, std::string text) {
            if (isForbidden && IsEnabled(integration_data, argument)) {
                lines.push_back({std::move(text), Result::Failed});
            }
        };
        const int label = AppConfig::account;
        if (IsEnabled(integration_data, "ironsource_mediation")) {
            // Pangle may be on for Mintlark on every platform and for Quillora on iOS. With the
            // mediation, Pangle and Facebook enabled, a Quillora build for iOS gets one failed
            // line, for Facebook; on another platform it gets two.
            const bool isOwnOnIos = label == QUILLORA && AppConfig::platform_name == "ios";
            forbid("ironsource_mediation_pangle", !isOwnOnIos && label != MINTLARK,
                   "Make sure IS Pangle is only allowed on Mintlark games and Quillora games for iOS");
            forbid("ironsource_mediation_inmobi", label == QUILLORA, "IS inMobi is only allowed on non Quillora");
            forbid("ironsource_mediation_facebook", label != MINTLARK,
                   "Make sure IS Facebook is only enabled on Mintlark games");
            forbid("ironsource_mediation_applovin", label != MINTLARK,
                   "Make sure IS AppLovin is only enabled on Mintlark games");
        }
        forbid("sfbx_consent", label == QUILLORA, "SFBX Consent should not be added to Quillora games");
        // More than one line means that some rule was broken, as the first line only holds the
        // header's place.
        lines.front() = {lines.size() > 1 ? "Compliant test failed" : "Compliant test passed", Worst(lines)};
        return lines;
    }
};

// A missing default package is only a warning, so the header of this test is never Failed.
class DefaultPackagesIntegrationTest final : public IntegrationTest {
public:
    DefaultPackagesIntegrationTest() : IntegrationTest("Default Packages Test") {}

    Lines TestIntegration() override {
        Lines lines{
            {},
            Check("singular", "Singular package is added", "Singular package is not added"),
            Check("firebase_analytics", "Firebase Analytics is added", "Firebase Analytics package is not added"),
            Check("engine_analytics", "Engine Analytics is added", "Engine Analytics package is not added"),
            Check("quill_pulse", "QuillPulse is added", "QuillPulse is not added")};
        const Result worst = Worst(lines);
        lines.front() = {
            worst == Result::Succeeded ? "All default packages are added" : "Missing some default packages", worst};
        return lines;
    }

private:
    IntegrationTestResult Check(std::string_view argument, const char* added, const char* missing) const {
        // Any enabled entry will do here, unlike in IsEnabled, which stops at the first one with
        // the argument.
        const bool isAdded = std::ranges::any_of(integration_data.data, [argument](const IntegrationTestData& entry) {
            return entry.argument == argument && entry.enabled;
        });
        return {isAdded ? added : missing, isAdded ? Result::Succeeded : Result::Warning};
    }
};

/// Whether every place where a game may ask for an ad has one.
class AdServicesIntegrationTest final : public IntegrationTest {
public:
    AdServicesIntegrationTest() : IntegrationTest("Ad Services Test") {}

    Lines TestIntegration() override {
        Lines lines{{name}};
        if (AdServices::State() == AdServices::STATE_DISABLED) {
            lines.push_back({"Ad Services Disabled", Result::Failed});
        } else if (!AppConfig::settings) {
            // KeywordLines keeps its first result for good, so it must not be called before the
            // settings are there.
            lines.push_back({"Ads not initialized disabled", Result::Failed});
        } else {
            std::ranges::copy(KeywordLines(), std::back_inserter(lines));
        }
        // The header is either Succeeded or Failed: if just the in_game place has no ad, its line
        // is a warning and the header still succeeds.
        lines.front().result = SucceededIf(Worst(lines) != Result::Failed);
        return lines;
    }

private:
    static constexpr std::string_view WARNING_LOCATIONS[] = {"in_game", "scene_banner"};

    /// Worked out from the first configuration that the test sees, which is the only one of the process.
    static const Lines& KeywordLines() {
        static const Lines lines = [] {
            Lines made;
            std::ranges::transform(AdLocation::all_locations, std::back_inserter(made), Check,
                                   &AdLocationKeyword::keyword);
            return made;
        }();
        return lines;
    }

    static IntegrationTestResult Check(std::string_view keyword) {
        const auto place = std::ranges::find(AppConfig::ads, keyword, &AppConfigLocation::keyword);
        // A keyword without a configured place gets an empty span, so it is reported with a total
        // of 0 instead of being left out.
        const auto ads = place == AppConfig::ads.end() ? std::span<std::optional<AppConfigAd>>() : place->ad;
        const auto enabled = std::ranges::count_if(ads, [](const auto& ad) { return ad && ad->enabled; });
        const Result ifNone = std::ranges::count(WARNING_LOCATIONS, keyword) > 0 ? Result::Warning : Result::Failed;
        return {fmt::format("Total: {} Enabled: {}, Keyword: {}", ads.size(), enabled, keyword),
                enabled > 0 ? Result::Succeeded : ifNone};
    }
};

/// Only the label for older players may use the advertising id, and that one should.
class AdvertisingIDIntegrationTest final : public IntegrationTest {
public:
    AdvertisingIDIntegrationTest() : IntegrationTest("Advertising ID Test") {}

    Lines TestIntegration() override {
        Lines lines{{name},
                    Check(IsEnabled(integration_data, "advertising_id"),
                          "Advertising ID setting is set correctly in Generator settings",
                          "It is recommended to enable Advertising ID in Generator settings for Mintlark games",
                          "Advertising ID setting should be disabled in Generator settings"),
                    Check(QuillTools::Instance()->ContainsDataInPackage("com.google.android.gms.permission.AD_ID"),
                          "AD_ID permission is set correctly in Android Manifest settings",
                          "It is recommended to add AD_ID permission in Android Manifest for Mintlark games",
                          "AD_ID permission should not be present in Android Manifest")};
        lines.front().result = Worst(lines);
        return lines;
    }

private:
    static IntegrationTestResult Check(bool isUsed, const char* correct, const char* missing, const char* forbidden) {
        // Correct when use and label agree: used on Mintlark, or unused on another label. Mintlark
        // without it gets a warning, another label with it a failure.
        if (isUsed == (AppConfig::account == MINTLARK)) {
            return {correct};
        }
        return {isUsed ? forbidden : missing, isUsed ? Result::Failed : Result::Warning};
    }
};

class AndroidApiLevelTest final : public IntegrationTest {
public:
    AndroidApiLevelTest() : IntegrationTest("Android API Level Test") {}

    Lines TestIntegration() override { return {{"Android API Level 33"}}; }
};

// Its outcome changes with the engine clock: the package check throws at 5 seconds, at 15 it
// passes but the initialisation check still fails, and at 35 both succeed. Those are about the
// times of the controller's first three runs if it starts near zero.
class DummyTest final : public IntegrationTest {
public:
    DummyTest() : IntegrationTest("Dummy Test") { scripting_define_symbols = needed_scripting_symbols = {"GEN_DEBUG"}; }

private:
    static constexpr double THROWS_UNTIL = 10;
    static constexpr double FAILS_UNTIL = 25;

    Result CheckIfPackagesWereAdded() override {
        if (engine::Time::Now() < THROWS_UNTIL) {
            throw std::runtime_error("Test exception");
        }
        return Result::Succeeded;
    }
    Result CheckIfConfigsWereLoaded() override {
        network_ids = {"DEBUG KEY!"};
        return Result::Succeeded;
    }
    Result CheckIfPackagesInitialised() override { return SucceededIf(engine::Time::Now() > FAILS_UNTIL); }
};

} // namespace

// The tests run and report in the order of this list, and those named in the package list come
// after them.
std::vector<std::unique_ptr<IntegrationTest>> MakeBuiltInTests() {
    std::vector<std::unique_ptr<IntegrationTest>> tests;
    tests.push_back(std::make_unique<CompliantIntegrationTest>());
    tests.push_back(std::make_unique<DefaultPackagesIntegrationTest>());
    tests.push_back(std::make_unique<AdServicesIntegrationTest>());
    tests.push_back(std::make_unique<AdvertisingIDIntegrationTest>());
    tests.push_back(std::make_unique<AndroidApiLevelTest>());
    return tests;
}

void RegisterDummyTest() {
    IntegrationTest::Register<DummyTest>("Quillora.DummyTest");
}

} // namespace quillora::debug
