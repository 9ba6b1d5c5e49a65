/*
 * Turns load and show requests for ad units into SDK calls by format, and the SDK's events back
 * into unit states, show results and tracking. SetData has to run before Init, which starts the
 * SDK with the credentials chosen there. The events carry no unit, so their handlers mark units by
 * type, while the unit last asked for is remembered per format for load tracking. The handlers
 * pass their format to a few shared steps, and _completed carries a show's result from its
 * impression or reward to its close.
 */
#include "maker/ads/kidoz/kidoz_wrapper.hpp"

#include "engine/core/log.hpp"
#include "maker/ads/ad_network_self_test.hpp"
#include "maker/ads/estimated_impression.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/debug/sdk_debug.hpp"

namespace quillora::ads {
namespace {

using enum KidozFormat;

void DebugLog(const std::string& line) {
    SDKDebug::Log(ServiceName::Kidoz, line);
}

/// By format: the lines of a load and of a show.
constexpr std::pair<const char*, const char*> REQUEST_LINES[] = {
    {"Kidoz: Load interstitial ad", "Kidoz: Show interstitial ad"}, {"Kidoz: Load video ad", "Kidoz: Show video ad"}};

// Whatever is not Rewarded maps to the interstitial type, so a new format would need a case of its
// own here.
std::string_view TypeOf(KidozFormat format) {
    return format == Rewarded ? AdData::TYPE_VIDEO : AdData::TYPE_INTERSTITIAL;
}

// None stands for a type that is not served, such as a banner; LoadAd and ShowAd then both return
// false.
std::optional<KidozFormat> FormatOf(const AdData& ad) {
    if (ad.type == AdData::TYPE_VIDEO) {
        return Rewarded;
    }
    return ad.type == AdData::TYPE_INTERSTITIAL ? std::optional(Interstitial) : std::nullopt;
}

class KidozPackageVersions final : public PackageVersionsOf<KidozPackageVersions> {
public:
    static inline const std::vector<PackageVersion> packageVersions{
        {"Quillora Kidoz", "2.0.4", ReleaseDate{2024, 4, 16}},
        {"Kidoz SDK", "9.1.2"},
        {"Green Robot Event Bus", "3.3.1"}};
};

} // namespace

// The registry owns the wrapper, but the wrapper holds the SDK by reference.
void KidozWrapper::RegisterAdService(IKidozSdk& sdk) {
    AdServices::Register(std::make_unique<KidozWrapper>(sdk));
    IntegrationTest::Register("Quillora.KidozTest",
                              [] { return std::make_unique<AdNetworkTest>("Kidoz", SERVICE_KIDOZ); });
    PackageVersions::Register<KidozPackageVersions>();
}

void KidozWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    const AppConfigAdNetworkSettings settings = data.SettingsOrDefault();
    // Both credentials come from the same pair: over the age limit key1_no_comp goes with
    // key2_no_comp, otherwise key1 with key2. Mixing the pairs would start the SDK with an id and
    // a token that do not belong together.
    const bool isOverAge = PrivacySettings::age_over_kids_protection_limit;
    _devId = isOverAge ? settings.key1_no_comp : settings.key1;
    _token = isOverAge ? settings.key2_no_comp : settings.key2;
}

void KidozWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::Kidoz);
    // One missing credential is enough to stop. With an id but no token the SDK is not started, no
    // handler is subscribed and the state is not set to enabled.
    if (_devId.empty() || _token.empty()) {
        return;
    }
    _sdk.Init(_devId, _token);
    // Subscribing after the start misses nothing, because the SDK does not raise events inside a
    // call.
    SubscribeToSdk();
    DebugLog("Kidoz: Init");
    state = STATE_ENABLED;
}

// The try block spans the whole body, so a standard exception from any step is logged and becomes
// a plain false for the caller.
bool KidozWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>& /*ad_load_preferences*/) try {
    const std::optional<KidozFormat> format = FormatOf(ad);
    // Without its credentials the SDK was never started.
    if (ad.state != AdData::STATE_EMPTY || !format || state == STATE_DISABLED) {
        return false;
    }
    // The format's value is the index: Interstitial is 0 and Rewarded is 1. The rows of
    // REQUEST_LINES must keep the order of the enum.
    DebugLog(REQUEST_LINES[static_cast<std::size_t>(*format)].first);
    ad.SetStartedLoading();
    // Kept for OnLoaded and OnFailedToLoad, which learn only the format. The pointer is not owned,
    // so the unit must outlive the answer, and a later load of the same format replaces it.
    LastLoad(*format) = &ad;
    _sdk.Load(*format);
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("Kidoz LoadAd exception: {}", error.what());
    return false;
}

bool KidozWrapper::ShowAd(AdData& ad) try {
    AdService::ShowAd(ad);
    const std::optional<KidozFormat> format = FormatOf(ad);
    // The SDK is asked, not the unit's own state, so a unit marked as loaded is still refused if
    // the SDK has nothing to show.
    if (!format || !_sdk.IsLoaded(*format)) {
        return false;
    }
    DebugLog(REQUEST_LINES[static_cast<std::size_t>(*format)].second);
    // Showing uses the ad up. LoadAd accepts only empty units, so this is what lets the unit be
    // loaded again.
    ad.SetEmpty();
    _sdk.Show(*format);
    // Set after the call without risk of overwriting what a handler did, since no event arrives
    // before Show returns.
    state = STATE_SHOWING_AD;
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("Kidoz ShowAd exception: {}", error.what());
    return false;
}

void KidozWrapper::SubscribeToSdk() {
    using Handler = void (KidozWrapper::*)(const std::string&);
    // Each pair holds a reference to the SDK's own event, so the subscriptions land there and not
    // on a copy. The table itself can go once the loop is done.
    const std::pair<KidozAdEvents::Event&, Handler> handlers[] = {
        {_sdk.interstitial.Loaded, &KidozWrapper::OnInterstitialLoaded},
        {_sdk.interstitial.FailedToLoad, &KidozWrapper::OnInterstitialFailedToLoad},
        {_sdk.interstitial.FailedToShow, &KidozWrapper::OnInterstitialFailedToShow},
        {_sdk.interstitial.Impression, &KidozWrapper::OnInterstitialImpression},
        {_sdk.interstitial.Shown, &KidozWrapper::OnInterstitialShown},
        {_sdk.interstitial.Closed, &KidozWrapper::InterstitialClosed},
        {_sdk.rewarded.Loaded, &KidozWrapper::OnRewardedVideoLoaded},
        {_sdk.rewarded.FailedToLoad, &KidozWrapper::OnRewardedVideoFailedToLoad},
        {_sdk.rewarded.Shown, &KidozWrapper::OnRewardedVideoShown},
        {_sdk.rewarded.FailedToShow, &KidozWrapper::OnRewardedVideoFailedToShow},
        {_sdk.rewarded.Impression, &KidozWrapper::OnRewardedVideoImpression},
        {_sdk.RewardReceived, &KidozWrapper::OnRewardedReceived},
        {_sdk.rewarded.Closed, &KidozWrapper::OnRewardedVideoClosed},
    };
    for (const auto& [event, handler] : handlers) {
        event.Subscribe(this, handler);
    }
}

void KidozWrapper::OnInterstitialLoaded(const std::string& argument) {
    DebugLog("Kidoz: Interstitial ad loaded " + argument);
    OnLoaded(Interstitial);
}

void KidozWrapper::OnInterstitialFailedToLoad(const std::string& /*argument*/) {
    DebugLog("Kidoz: Interstitial ad failed to load");
    OnFailedToLoad(Interstitial);
}

void KidozWrapper::OnInterstitialFailedToShow(const std::string& argument) {
    DebugLog("Kidoz: Interstitial ad failed to show " + argument);
    OnFailedToShow(Interstitial);
}

void KidozWrapper::OnInterstitialImpression(const std::string& argument) {
    DebugLog("Kidoz: Interstitial ad impression " + argument);
    OnImpression(Interstitial);
}

// Only logged: the start of a show is taken from the impression event, in OnImpression.
void KidozWrapper::OnInterstitialShown(const std::string& argument) {
    DebugLog("Kidoz: Interstitial ad shown " + argument);
}

void KidozWrapper::InterstitialClosed(const std::string& /*argument*/) {
    DebugLog("Kidoz: Interstitial ad closed");
    OnClosed(Interstitial);
}

void KidozWrapper::OnRewardedVideoLoaded(const std::string& argument) {
    DebugLog("Kidoz: Rewarded video loaded " + argument);
    OnLoaded(Rewarded);
}

void KidozWrapper::OnRewardedVideoFailedToLoad(const std::string& argument) {
    DebugLog("Kidoz: Rewarded video failed to load " + argument);
    OnFailedToLoad(Rewarded);
}

void KidozWrapper::OnRewardedVideoShown(const std::string& argument) {
    DebugLog("Kidoz: Rewarded video ad shown " + argument);
}

void KidozWrapper::OnRewardedVideoFailedToShow(const std::string& argument) {
    DebugLog("Kidoz: Rewarded video ad failed to show " + argument);
    OnFailedToShow(Rewarded);
}

void KidozWrapper::OnRewardedVideoImpression(const std::string& argument) {
    DebugLog("Kidoz: Rewarded video impression " + argument);
    OnImpression(Rewarded);
}

void KidozWrapper::OnRewardedReceived(const std::string& argument) {
    DebugLog("Kidoz: Rewarded video ad reward received " + argument);
    // OnImpression clears this for a rewarded video and OnClosed reads it. Impression, reward,
    // close gives true; impression, close gives false.
    _completed = true;
}

void KidozWrapper::OnRewardedVideoClosed(const std::string& argument) {
    DebugLog("Kidoz: Rewarded video ad closed " + argument);
    OnClosed(Rewarded);
}

void KidozWrapper::OnLoaded(KidozFormat format) {
    // Marks by type under any key, because the event does not say which unit it answers.
    SetAdLoaded(ANY_KEY, TypeOf(format));
    TrackLastLoad(format);
    TrackEvent(EVENT_LOADED, location_showing, TypeOf(format));
}

void KidozWrapper::OnFailedToLoad(KidozFormat format) {
    // Reported first, so that the unit still reads as loading.
    TrackLastLoad(format, "failedToLoad");
    SetAdFailedToLoad(ANY_KEY, TypeOf(format));
}

// Ends the show as not watched. ShowAd had already emptied the unit, which now reads as failed to
// load.
void KidozWrapper::OnFailedToShow(KidozFormat format) {
    SetAdFailedToLoad(ANY_KEY, TypeOf(format));
    AdCompleted(false);
}

void KidozWrapper::OnImpression(KidozFormat format) {
    AdStarted();
    // An interstitial counts as watched once it has made its impression, while a rewarded video
    // starts at false and has to earn its reward.
    _completed = format == Interstitial;
    TrackEvent(EVENT_SHOW, location_showing, TypeOf(format), GetImpressionData(TypeOf(format)));
}

void KidozWrapper::OnClosed(KidozFormat format) {
    AdCompleted(_completed);
    TrackEvent(EVENT_FINISHED, location_showing, TypeOf(format));
}

std::optional<ImpressionData> KidozWrapper::GetImpressionData(std::string_view ad_type) const {
    return EstimatedImpression(*this, "Kidoz", ad_type);
}

// Does nothing while no load of the format has been started. An empty reason goes with a load that
// succeeded. The field is picked here directly because LastLoad is not const.
void KidozWrapper::TrackLastLoad(KidozFormat format, std::string reason) const {
    if (const AdData* last = format == KidozFormat::Rewarded ? _lastRewardedLoad : _lastInterstitialLoad) {
        TrackAdLoad(*last, std::move(reason));
    }
}

// Returns the field itself by reference, so that LoadAd can assign to it.
const AdData*& KidozWrapper::LastLoad(KidozFormat format) {
    return format == KidozFormat::Rewarded ? _lastRewardedLoad : _lastInterstitialLoad;
}

} // namespace quillora::ads
