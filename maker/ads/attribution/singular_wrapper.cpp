/*
 * Runs the attribution SDK from the first app configuration onwards and turns app opens and ad
 * counts into its events. AddInitEvent stores the SDK and subscribes; the configuration handler
 * then sets the SDK up and starts it. The tracking methods are static and go through TrackEvent,
 * which drops events until the start. The scene component adds only the delayed "first_open"
 * event, driven by its frame updates.
 */
#include "maker/ads/attribution/singular_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/time/time.hpp"
#include "maker/ads/attribution/singular_self_test.hpp"
#include "maker/base/ads/reporting/analytics_helper.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/sole_instance.hpp"

#include <cmath>

namespace quillora::ads {
namespace {

using engine::Log;

engine::Ref<SingularWrapper> instance;
IAttributionSdk* attributionSdk = nullptr;
engine::SubscriptionId configSubscription = engine::SubscriptionId::None;
// Filled only when both the key and the secret are present, so the self-test can take an empty
// text as a sign of missing credentials.
std::string apiKey;

// Rounds to the nearest gigabyte but reports at least 1: 3500 MB is 3.42 and gives 3, while 400 MB
// is 0.39 and gives 1 instead of 0.
long MemoryGigabytes() {
    return std::max(1L, std::lrint(engine::Device::MemoryMegabytes() / 1024.0));
}

void OnConversionValueUpdated(int value) {
    Log::Info("Singular updated conversion value to {}", value);
}

class SingularPackageVersions final : public PackageVersionsOf<SingularPackageVersions> {
public:
    static inline const std::vector<PackageVersion> packageVersions{
        {"Quillora SingularKids", "2.0.13", ReleaseDate{2024, 5, 24}},
        {"Singular engine plugin", "4.4.1-KIDS"},
        {"Singular SDK", "12.5.5"}};
};

} // namespace

void SingularWrapper::AddInitEvent(IAttributionSdk& sdk) {
    // The configuration handler dereferences this pointer, so it is set before the subscription is
    // made.
    attributionSdk = &sdk;
    configSubscription =
        AppConfig::OnConfigInitialized.Subscribe(engine::Owner::Process(), AppConfig_OnConfigInitialized);
    sdk.ConversionValueUpdated.Subscribe(engine::Owner::Process(), OnConversionValueUpdated);
    IntegrationTest::Register("Quillora.SingularTest", [&sdk] { return std::make_unique<SingularTest>(sdk); });
    PackageVersions::Register<SingularPackageVersions>();
}

bool SingularWrapper::is_initialized() {
    return initialized;
}

const std::string& SingularWrapper::ApiKey() {
    return apiKey;
}

void SingularWrapper::AppConfig_OnConfigInitialized() {
    // The SDK is set up from the first configuration only.
    AppConfig::OnConfigInitialized.Unsubscribe(configSubscription);
    Init(AppConfig::settings->singular_api_key, AppConfig::settings->singular_api_secret);
}

void SingularWrapper::Init(const std::string& key, const std::string& secret) {
    if (initialized) {
        return;
    }
    IAttributionSdk& sdk = *attributionSdk;
    if (!sdk.HasInstance()) {
        return Log::Error("SingularWrapper:Init: Singular SDK instance is null");
    }
    // The handler has already unsubscribed by now, so after this branch no later configuration
    // starts the SDK in this process.
    if (key.empty() || secret.empty()) {
        return sdk.StopAllTracking();
    }
    sdk.SetSessionTimeout(SESSION_TIMEOUT);
    // Lifts a stop that is still in force, since credentials are now present.
    if (sdk.IsAllTrackingStopped()) {
        sdk.ResumeAllTracking();
    }
    apiKey = key;
    sdk.SetCredentials(key, secret);
    // The global property and the child-privacy settings are given before Start, so they are in
    // place when the SDK begins to run.
    sdk.SetGlobalProperty("ram", std::to_string(MemoryGigabytes()), true);
    sdk.LimitDataSharing(true);
    sdk.TrackingUnder13();
    sdk.Start();
    // Has to precede AppOpenEvent, because TrackEvent would drop "app_open" while the flag is
    // false.
    initialized = true;
    Log::Info("Singular initialized");
    AppOpenEvent();
}

void SingularWrapper::AppOpenEvent() {
    TrackEvent("app_open");
}

void SingularWrapper::TrackEvent(const std::string& name, const engine::NamedTexts& arguments) {
    if (initialized) {
        attributionSdk->SendEvent(name, arguments);
    }
}

void SingularWrapper::TrackAdImpressionEvent(const std::string& ad_network, const std::string& ad_type,
                                             const std::string& count) {
    TrackEvent("ad_finished", {{"ad_network", ad_network}, {"ad_type", ad_type}, {"finished_count", count}});
    TrackAdImpressionMilestoneEvents(count);
}

// The count becomes part of the event name: "20" sends "ad_finished_20", while "21" sends nothing.
void SingularWrapper::TrackAdImpressionMilestoneEvents(const std::string& count) {
    if (AnalyticsHelper::IsMilestone(count)) {
        TrackEvent("ad_finished_" + count);
    }
}

void SingularWrapper::TrackAdFirst24hImpressions(int days_since_install, const std::string& count) {
    if (AnalyticsHelper::IsFirstDayMilestone(days_since_install, count)) {
        TrackEvent("ad_finished_24h_" + count);
    }
}

void SingularWrapper::OnCreate() {
    BecomeSoleInstance(instance, *this);
}

void SingularWrapper::OnUpdate() {
    if (!initialized) {
        return;
    }
    // The countdown has to fall below zero, not just reach it. With frames of 0.5 seconds it is 0
    // after ten updates and -0.5 after the eleventh, and the twelfth sends the event.
    if (!first_open_tracked && SavedData::first_run && first_open_timeout < 0) {
        FirstAppOpenEvent();
    } else {
        first_open_timeout -= engine::Time::Delta();
    }
}

void SingularWrapper::FirstAppOpenEvent() {
    TrackEvent("first_open");
    // This flag is static while the countdown belongs to the component, so a new component in the
    // same process does not send the event again.
    first_open_tracked = true;
}

} // namespace quillora::ads
