/*
 * Starts the ad-quality SDK from the first app configuration that has a key for it, and releases
 * the configuration when the SDK answers or a timer runs out. Init subscribes to the configuration
 * event, whose handler starts both the SDK and the timer. The SDK's callbacks reach the release
 * through the main-thread queue because they may come on any thread, while the timer's routine
 * calls it directly. Whichever comes second changes nothing.
 */
#include "maker/ads/ad_quality/is_ads_quality_sdk_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/integration_test.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/privacy/privacy_settings.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/main_thread_executor.hpp"

namespace quillora::ads {
namespace {

constexpr int UID_LENGTH = 10;
constexpr std::string_view UID_SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr engine::Seconds START_TIMEOUT = 5;
constexpr const char* BUILD_SYMBOL = "GEN_IS_ADS_QUALITY_SDK";

class ISAdsQualitySdkTest final : public IntegrationTest {
public:
    ISAdsQualitySdkTest() : IntegrationTest("IS Ads Quality Sdk") { needed_scripting_symbols = {BUILD_SYMBOL}; }

private:
    Result CheckIfScriptingSymbolsWereAdded() override { return DefineSymbols({BUILD_SYMBOL}); }
    Result CheckIfPackagesInitialised() override { return SucceededIf(ISAdsQualitySdkWrapper::is_initialized()); }

    // The settings may still be absent when the test runs, hence the null check. Without settings
    // or a key, network_ids stays as it was, and the result depends on whether it is empty.
    Result CheckIfConfigsWereLoaded() override {
        if (AppConfig::settings && !AppConfig::settings->soomla_app_key.empty()) {
            network_ids = {AppConfig::settings->soomla_app_key};
        }
        return SucceededIf(!network_ids.empty());
    }
};

class ISAdsQualitySdkPackageVersions final : public PackageVersionsOf<ISAdsQualitySdkPackageVersions> {
public:
    static inline const std::vector<PackageVersion> packageVersions{
        {"Quillora Ironsource Ad Quality", "2.0.3", ReleaseDate{2024, 4, 15}},
        {"com.ironsource:adqualitysdk", "7.19.0"},
        {"Ad Quality engine plugin", "7.19.0"}};
};

/// Only a configuration that is still loading is released: the later of the SDK's answer and the time-out finds it
/// ready.
void ReleaseAppConfig() {
    if (AppConfig::State() == AppConfig::STATE_LOADING) {
        AppConfig::SetState(AppConfig::STATE_READY);
        AppConfig::initializing_app_config_data = false;
    }
}

// A failure releases the configuration just as a success does, so a refused start does not hold it
// up until the time-out.
void OnSdkFailed(const std::string& code, const std::string& message) {
    engine::Log::Info("Ad Quality Sdk Init Failed: {}, error: {}", code, message);
    ISAdsQualitySdkCallback::SetAppConfigLoaded();
}

// The id is drawn once, on the first start of the SDK, and read back from the saved data
// afterwards. Ten symbols out of 36 give about 3.7 * 10^15 possible ids.
std::string UserId() {
    const std::string key(ISAdsQualitySdkWrapper::ADS_QUALITY_UID);
    if (!SavedData::HasKey(key)) {
        SavedData::SetString(key, ISAdsQualitySdkWrapper::RandomString(UID_LENGTH));
    }
    return SavedData::GetString(key);
}

} // namespace

void ISAdsQualitySdkCallback::SetAppConfigLoaded() {
    MainThreadExecutor::Execute(ReleaseAppConfig);
}

void ISAdsQualitySdkWrapper::Init(IAdQualitySdk& sdk) {
    AppConfig::OnConfigInitialized.Subscribe(engine::Owner::Process(), [&sdk] { OnAppConfigInitialized(sdk); });
    IntegrationTest::Register<ISAdsQualitySdkTest>("Quillora.ISAdsQualitySdkTest");
    PackageVersions::Register<ISAdsQualitySdkPackageVersions>();
}

void ISAdsQualitySdkWrapper::OnAppConfigInitialized(IAdQualitySdk& sdk) {
    // The flag stays false after a configuration without a key, so a later one that has a key can
    // still start the SDK.
    if (initialized) {
        return;
    }
    const std::string& app_key = AppConfig::settings->soomla_app_key;
    if (app_key.empty()) {
        engine::Log::Info("IsAdsQualitySdkWrapper:Init Ads quality sdk (soomla) app key is null or empty, app key: ");
        return AppConfig::SetState(AppConfig::STATE_READY);
    }
    sdk.SetUserConsent(false);
    // The player counts as a child unless the age flag is set: a false flag gives coppa = true.
    sdk.Initialize(app_key,
                   {.userId = UserId(),
                    .callback = {.onSuccess = ISAdsQualitySdkCallback::SetAppConfigLoaded, .onFailure = OnSdkFailed},
                    .coppa = !PrivacySettings::age_over_kids_protection_limit});
    // Set as soon as the start has been requested, not when the SDK answers, so is_initialized()
    // is also true after a failed start.
    initialized = true;
    engine::StartAsync(TimeOut());
}

engine::Routine ISAdsQualitySdkWrapper::TimeOut() {
    co_await engine::WaitRealSeconds(START_TIMEOUT);
    ReleaseAppConfig();
}

std::string ISAdsQualitySdkWrapper::RandomString(int length) {
    std::string text;
    // Each symbol is drawn independently, so symbols can repeat. A length of zero or less gives an
    // empty text.
    std::generate_n(std::back_inserter(text), length, [] { return engine::Random::Pick(UID_SYMBOLS); });
    return text;
}

bool ISAdsQualitySdkWrapper::is_initialized() {
    return initialized;
}

} // namespace quillora::ads
