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

void DebugLog(std::string_view text) {
    SDKDebug::Log(ServiceName::Kidoz, fmt::format("Kidoz: {}", text));
}

std::optional<KidozFormat> FormatOf(const AdData& ad) {
    if (ad.type == AdData::TYPE_VIDEO) {
        return Rewarded;
    }
    return ad.type == AdData::TYPE_INTERSTITIAL ? std::optional(Interstitial) : std::nullopt;
}

class KidozPackageVersions final : public PackageVersionsOf<KidozPackageVersions> {
public:
    static std::vector<PackageVersion> packageVersions() {
        return {{"Quillora Kidoz", "2.0.4", ReleaseDate{2024, 4, 16}},
                {"Kidoz SDK", "9.1.2"},
                {"Green Robot Event Bus", "3.3.1"}};
    }
};

} // namespace

void KidozWrapper::RegisterAdService(IKidozSdk& sdk) {
    AdServices::Register(std::make_unique<KidozWrapper>(sdk));
    IntegrationTest::Register("Quillora.KidozTest",
                              [] { return std::make_unique<AdNetworkTest>("Kidoz", SERVICE_KIDOZ); });
    PackageVersions::Register<KidozPackageVersions>();
}

void KidozWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    const AppConfigAdNetworkSettings settings = data.SettingsOrDefault();
    const bool isOverAge = PrivacySettings::age_over_kids_protection_limit;
    _devId = isOverAge ? settings.key1_no_comp : settings.key1;
    _token = isOverAge ? settings.key2_no_comp : settings.key2;
}

void KidozWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::Kidoz);
    if (_devId.empty() || _token.empty()) {
        return;
    }
    _sdk.Init(_devId, _token);
    LogEvents();
    HandleEvents(Interstitial, AdData::TYPE_INTERSTITIAL);
    HandleEvents(Rewarded, AdData::TYPE_VIDEO);
    _sdk.RewardReceived.Subscribe(this, [this] { _completed = true; });
    DebugLog("Init");
    state = STATE_ENABLED;
}

bool KidozWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>& /*ad_load_preferences*/) try {
    const std::optional<KidozFormat> format = FormatOf(ad);
    // Without its credentials the SDK was never started.
    if (ad.state != AdData::STATE_EMPTY || !format || state == STATE_DISABLED) {
        return false;
    }
    DebugLog(fmt::format("Load {} ad", ad.type));
    ad.SetStartedLoading();
    _lastLoads[*format] = &ad;
    _sdk.Load(*format);
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("Kidoz LoadAd exception: {}", error.what());
    return false;
}

bool KidozWrapper::ShowAd(AdData& ad) try {
    AdService::ShowAd(ad);
    const std::optional<KidozFormat> format = FormatOf(ad);
    if (!format || !_sdk.IsLoaded(*format)) {
        return false;
    }
    DebugLog(fmt::format("Show {} ad", ad.type));
    ad.SetEmpty();
    _sdk.Show(*format);
    state = STATE_SHOWING_AD;
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("Kidoz ShowAd exception: {}", error.what());
    return false;
}

void KidozWrapper::LogEvents() {
    const std::pair<KidozAdEvents::Event&, const char*> lines[] = {
        {_sdk.interstitial.Loaded, "Interstitial ad loaded {}"},
        {_sdk.interstitial.FailedToLoad, "Interstitial ad failed to load"},
        {_sdk.interstitial.FailedToShow, "Interstitial ad failed to show {}"},
        {_sdk.interstitial.Impression, "Interstitial ad impression {}"},
        {_sdk.interstitial.Shown, "Interstitial ad shown {}"},
        {_sdk.interstitial.Closed, "Interstitial ad closed"},
        {_sdk.rewarded.Loaded, "Rewarded video loaded {}"},
        {_sdk.rewarded.FailedToLoad, "Rewarded video failed to load {}"},
        {_sdk.rewarded.Shown, "Rewarded video ad shown {}"},
        {_sdk.rewarded.FailedToShow, "Rewarded video ad failed to show {}"},
        {_sdk.rewarded.Impression, "Rewarded video impression {}"},
        {_sdk.RewardReceived, "Rewarded video ad reward received {}"},
        {_sdk.rewarded.Closed, "Rewarded video ad closed {}"},
    };
    for (const auto& [event, line] : lines) {
        event.Subscribe(this, [pattern = line](const std::string& argument) {
            DebugLog(fmt::format(fmt::runtime(pattern), argument));
        });
    }
}

void KidozWrapper::HandleEvents(KidozFormat format, std::string_view type) {
    KidozAdEvents& events = _sdk.EventsOf(format);
    events.Loaded.Subscribe(this, [=, this] {
        SetAdLoaded(ANY_KEY, type);
        TrackLastLoad(format);
        TrackEvent(EVENT_LOADED, location_showing, type);
    });
    events.FailedToLoad.Subscribe(this, [=, this] {
        TrackLastLoad(format, "failedToLoad");
        SetAdFailedToLoad(ANY_KEY, type);
    });
    events.FailedToShow.Subscribe(this, [=, this] {
        SetAdFailedToLoad(ANY_KEY, type);
        AdCompleted(false);
    });
    events.Impression.Subscribe(this, [=, this] {
        AdStarted();
        _completed = format == Interstitial;
        TrackEvent(EVENT_SHOW, location_showing, type, EstimatedImpression(*this, "Kidoz", type));
    });
    events.Closed.Subscribe(this, [=, this] {
        AdCompleted(_completed);
        TrackEvent(EVENT_FINISHED, location_showing, type);
    });
}

void KidozWrapper::TrackLastLoad(KidozFormat format, std::string reason) const {
    if (const auto last = _lastLoads.find(format); last != _lastLoads.end()) {
        TrackAdLoad(*last->second, std::move(reason));
    }
}

} // namespace quillora::ads
