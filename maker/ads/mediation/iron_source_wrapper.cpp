/*
 * Serves interstitials, rewarded videos and banners through a mediation SDK, and translates its
 * events into unit states, show results and tracking. SetData picks the app key, and Init then
 * passes privacy and segment data, starts the SDK and subscribes the handlers. A full-screen show
 * starts in ShowFullScreen and ends in FinishShow, which an interstitial reaches from its close
 * event and a rewarded video from Update, as its reward may arrive after the close. Impression
 * data comes in an event of its own, so TrackAdShow waits for it before tracking a show without
 * it.
 */
#include "maker/ads/mediation/iron_source_wrapper.hpp"

#include "engine/core/log.hpp"
#include "maker/ads/mediation/iron_source_integration.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora::ads {
namespace {

using enum MediationFormat;

// How long TrackAdShow gives the impression data to arrive, in seconds.
constexpr engine::Seconds IMPRESSION_DATA_WAIT = 1;
// Inclusive: session 3 still gives the segment value "1", session 4 gives "0".
constexpr int LAST_EARLY_SESSION = 3;
// For events that On should log and nothing more.
constexpr auto NO_EFFECT = [] {};

/// Each is "true" for a child and "false" for anyone else.
constexpr const char* CHILD_DIRECTED_KEYS[] = {"is_child_directed",    "Google_Family_Self_Certified_SDKS",
                                               "AdMob_TFCD",           "AdMob_TFUA",
                                               "Vungle_coppa",         "VideoNetwork_coppa",
                                               "InMobi_AgeRestricted", "META_Mixed_Audience"};

// On puts this before its texts. Lines that are logged directly spell it out themselves.
constexpr std::string_view LOG_PREFIX = "IronSource Mediation: ";

void DebugLog(const std::string& line) {
    SDKDebug::Log(ServiceName::IronSourceMediation, line);
}

/// By format: the lines of a load and of a show.
constexpr std::pair<const char*, const char*> REQUEST_LINES[] = {
    {"IronSource Mediation: Load interstitial ad", "IronSource Mediation: Show interstitial ad"},
    {"IronSource Mediation: Load video ad", "IronSource Mediation: Show video ad"}};

std::string_view TypeOf(MediationFormat format) {
    return format == Rewarded ? AdData::TYPE_VIDEO : AdData::TYPE_INTERSTITIAL;
}

// Searches through TypeOf, so the two directions cannot disagree. A banner gives none, which is
// why LoadAd and ShowAd test for that type separately.
std::optional<MediationFormat> FormatOf(std::string_view type) {
    for (const MediationFormat format : {Interstitial, Rewarded}) {
        if (TypeOf(format) == type) {
            return format;
        }
    }
    return std::nullopt;
}

// Any size other than large and smart falls back to the standard one.
MediationBannerSize SdkSizeOf(AdPreferences::BannerSize size) {
    switch (size) {
    case AdPreferences::BannerSize::LARGE: return MediationBannerSize::Large;
    case AdPreferences::BannerSize::SMART: return MediationBannerSize::Smart;
    default: return MediationBannerSize::Standard;
    }
}

// Custom values go out as text, so the flags are "1" and "0" and not booleans.
MediationSegment PlayerSegment() {
    return {.creationDate = static_cast<std::int64_t>(SavedData::first_launch_timestamp),
            .customs = {{"newUser", SavedData::first_run ? "1" : "0"},
                        {"under3SessionsUser", SavedData::session_num <= LAST_EARLY_SESSION ? "1" : "0"}}};
}

} // namespace

// A missing revenue becomes 0, so the value alone does not tell an unknown revenue from a real
// zero. The currency is fixed here and not read from the impression.
ImpressionData ImpressionDataExtensions::Init(const MediationImpression& impression) {
    return {.impression_id = impression.auctionId,
            .ad_placement = impression.placement,
            .ad_platform = "IronSource",
            .ad_source = impression.adNetwork,
            .ad_unit_id = impression.instanceId,
            .ad_unit_name = impression.instanceName,
            .ad_format = impression.adUnit,
            .currency = "USD",
            .value = impression.revenue.value_or(0)};
}

namespace {

class IronSourceMediationPackageVersions final : public PackageVersionsOf<IronSourceMediationPackageVersions> {
public:
    static inline const std::vector<PackageVersion> packageVersions{
        {"Quillora IronSourceMediation", "2.0.30", ReleaseDate{2024, 6, 3}},
        {"IronSource SDK", "8.1.0"},
        {"AdMob SDK", "23.0.0"},
        {"IS AdMob Adapter", "4.3.43"},
        {"Video Network SDK", "4.12.0"},
        {"IS Video Network Adapter", "4.3.40"},
        {"Vungle SDK", "7.3.2"},
        {"IS Vungle Adapter", "4.3.24"}};
};

} // namespace

void IronSourceWrapper::RegisterAdService(IMediationSdk& sdk) {
    AdServices::Register(std::make_unique<IronSourceWrapper>(sdk));
    IntegrationTest::Register<IronSourceTest>("Quillora.IronSourceTest");
    PackageVersions::Register<IronSourceMediationPackageVersions>();
}

void IronSourceWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    const AppConfigAdNetworkSettings settings = data.SettingsOrDefault();
    // An empty key is kept as it is; Init and LoadAd both test for it.
    APP_KEY = PrivacySettings::age_over_kids_protection_limit ? settings.key1_no_comp : settings.key1;
}

void IronSourceWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::IronSourceMediation);
    if (APP_KEY.empty()) {
        return;
    }
    if (SDKDebug::IsServiceInTestMode(ServiceName::IronSourceMediation)) {
        _sdk.SetMetaData("is_test_suite", "enable");
        // Subscribed before the SDK is started, so that the completion cannot be missed. The suite
        // opens only once the SDK reports that it is ready.
        _sdk.InitializationCompleted.Subscribe(this, [this] { _sdk.LaunchTestSuite(); });
    }
    // Privacy and segment are set ahead of Init, so that the SDK already has them when it starts.
    PassPrivacy();
    _sdk.SegmentReceived.Subscribe(
        this, [](const std::string& name) { DebugLog("IronSource Mediation: user's segment is '" + name + "'"); });
    _sdk.SetSegment(PlayerSegment());
    _sdk.Init(APP_KEY);
    SubscribeToInterstitials();
    SubscribeToRewardedVideos();
    SubscribeToBanners();
    _sdk.ImpressionDataReady.Subscribe(this, &IronSourceWrapper::OnImpressionData);
    _sdk.ValidateIntegration();
    // The key is the app's public id with the network, not a secret.
    DebugLog("IronSource Mediation: Initialized with app key: " + APP_KEY);
    state = STATE_ENABLED;
}

void IronSourceWrapper::PassPrivacy() {
    const bool child = !PrivacySettings::age_over_kids_protection_limit;
    // Being under the age limit overrides a stored consent: a child with consent recorded still
    // gives false.
    const bool consent = !child && PrivacySettings::consent_to_collect_data;
    _sdk.SetConsent(consent);
    _sdk.SetMetaData("do_not_sell", "true");
    // The opposite of consent. An adult who agreed sends consent true and opt-out "false"; a
    // child, or an adult who did not agree, sends false and "true".
    _sdk.SetMetaData("is_deviceid_optout", fmt::to_string(!consent));
    for (const char* key : CHILD_DIRECTED_KEYS) {
        _sdk.SetMetaData(key, fmt::to_string(child));
    }
    // The content rating is limited for children only; for others the key is not set at all.
    if (child) {
        _sdk.SetMetaData("AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_G");
    }
}

// Subscribes twice to the same event: one handler logs a line that is built once, here, and the
// other does the work. The log handler takes no arguments, so this fits events with and without
// them, but the line cannot hold an event's values.
template <class... Args, class Effect>
void IronSourceWrapper::On(engine::Event<Args...>& event, std::string_view log_text, Effect effect) {
    event.Subscribe(this, [line = fmt::format("{}{}", LOG_PREFIX, log_text)] { DebugLog(line); });
    event.Subscribe(this, std::move(effect));
}

void IronSourceWrapper::SubscribeToInterstitials() {
    MediationAdEvents& events = _sdk.interstitial;
    On(events.Loaded, "Event interstitial ad loaded", [this] { OnLoaded(Interstitial); });
    On(events.LoadFailed, "Event failed to load interstitial ad ",
       [this](const MediationError& error) { OnLoadFailed(Interstitial, error); });
    // The show is not tracked at once: the routine first gives the impression data time to arrive.
    On(events.Opened, "Event interstitial ad opened", [this] { engine::StartAsync(this, TrackAdShow(Interstitial)); });
    On(_sdk.InterstitialShowSucceeded, "Event interstitial ad shown successfully", NO_EFFECT);
    On(events.ShowFailed, "Event failed to show interstitial ad", [this] { OnShowFailed(Interstitial); });
    On(events.Clicked, "Event interstitial ad clicked",
       [this] { TrackEvent(EVENT_CLICK, location_showing, AdData::TYPE_INTERSTITIAL, _currentImpressionData); });
    On(events.Closed, "Event interstitial ad closed", [this] {
        // An interstitial counts as watched whenever it closes, as there is no reward to wait for.
        FinishShow(Interstitial, true);
        ForgetIfNoLongerReady(Rewarded);
    });
}

void IronSourceWrapper::SubscribeToRewardedVideos() {
    MediationAdEvents& events = _sdk.rewarded;
    // Two different events can announce a video, and both lead to the same step.
    for (engine::Event<>* ready : {&events.Loaded, &_sdk.RewardedAvailable}) {
        On(*ready, "Event video ad loaded", [this] { OnLoaded(Rewarded); });
    }
    // Reported to tracking only; the units keep their state.
    On(_sdk.RewardedUnavailable, "Event video ad unavailable",
       [this] { TrackQuillpulseAdLoadEvent(Rewarded, "adUnavailable"); });
    // Subscribed without On, because the logged line includes the error's description.
    events.LoadFailed.Subscribe(this, [this](const MediationError& error) {
        DebugLog("IronSource Mediation: Event video ad failed loading\nReason: " + error.description);
        OnLoadFailed(Rewarded, error);
    });
    On(events.Opened, "Event video ad opened", [this] { engine::StartAsync(this, TrackAdShow(Rewarded)); });
    On(events.ShowFailed, "Event failed to show video ad", [this] { OnShowFailed(Rewarded); });
    On(events.Clicked, "Event video ad clicked",
       [this] { TrackEvent(EVENT_CLICK, location_showing, AdData::TYPE_VIDEO, _currentImpressionData); });
    // Only noted here. Update reads the flag once the video has closed, so the reward may come
    // before or after the close.
    On(_sdk.RewardGranted, "Event video ad gave reward", [this] { _completed = true; });
    On(events.Closed, "Event video ad closed", [this] {
        // The show is not finished yet: this starts the wait in Update, with a fresh count, so
        // that a late reward still counts.
        _iterationCount = 0;
        _waitForReward = true;
        ForgetIfNoLongerReady(Interstitial);
    });
}

// A banner's opening and closing are only logged. Its show is tracked from the impression data, in
// OnImpressionData.
void IronSourceWrapper::SubscribeToBanners() {
    MediationAdEvents& events = _sdk.banner;
    On(events.Loaded, "Event banner ad loaded", [this] { SetAdLoaded(ANY_KEY, AdData::TYPE_BANNER); });
    On(events.LoadFailed, "Event failed to load banner ad",
       [this] { SetAdFailedToLoad(ANY_KEY, AdData::TYPE_BANNER); });
    On(events.Clicked, "Event banner ad clicked",
       [this] { TrackEvent(EVENT_CLICK, location_showing, AdData::TYPE_BANNER, _bannerImpressionData); });
    On(events.Opened, "Event banner ad shown", NO_EFFECT);
    On(events.Closed, "Event banner ad closed", NO_EFFECT);
    On(_sdk.BannerLeftApplication, "Event banner ad left application", NO_EFFECT);
}

bool IronSourceWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>& ad_load_preferences) try {
    // Without an app key the SDK was never started.
    if (ad.state != AdData::STATE_EMPTY || APP_KEY.empty()) {
        return false;
    }
    if (const std::optional<MediationFormat> format = FormatOf(ad.type)) {
        LoadFullScreen(ad, *format);
    } else if (ad.type == AdData::TYPE_BANNER && ad_load_preferences) {
        LoadBanner(ad, *ad_load_preferences);
    } else {
        // Reached by a type that is not served and by a banner without preferences, since its size
        // and position come from there. The unit is marked as failed, whereas the refusal above
        // leaves it untouched.
        ad.SetFailedToLoad();
        return false;
    }
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("IronSource LoadAd exception: {}", error.what());
    return false;
}

void IronSourceWrapper::LoadFullScreen(AdData& ad, MediationFormat format) {
    // If the SDK already holds an ad of this format, the unit is loaded at once. No request is
    // made, and the unit remembered for load tracking stays the same.
    if (_sdk.IsReady(format)) {
        return ad.SetLoaded();
    }
    // Load events name no unit, so TrackQuillpulseAdLoadEvent finds the unit through this pointer.
    // It is not owned, and the unit must outlive the answer.
    LastLoad(format) = &ad;
    DebugLog(REQUEST_LINES[static_cast<std::size_t>(format)].first);
    _sdk.Load(format);
    ad.SetStartedLoading();
}

void IronSourceWrapper::LoadBanner(AdData& ad, const AdPreferences& preferences) {
    DebugLog("IronSource Mediation: Load banner ad");
    // Every position other than TOP ends up at the bottom.
    const bool top = preferences.banner_position == AdPreferences::BannerPosition::TOP;
    _sdk.LoadBanner(SdkSizeOf(preferences.banner_size),
                    top ? MediationBannerPosition::Top : MediationBannerPosition::Bottom);
    // The SDK would show it as soon as it has loaded.
    _sdk.HideBanner();
    ad.SetStartedLoading();
}

bool IronSourceWrapper::ShowAd(AdData& ad) try {
    AdService::ShowAd(ad);
    if (const std::optional<MediationFormat> format = FormatOf(ad.type)) {
        return ShowFullScreen(ad, *format);
    }
    if (ad.type != AdData::TYPE_BANNER) {
        return false;
    }
    DebugLog("IronSource Mediation: Show banner ad");
    // The banner was hidden when it was loaded, so showing it means making it visible. Unlike a
    // full-screen ad, it does not switch the service to STATE_SHOWING_AD.
    _sdk.DisplayBanner();
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("IronSource ShowAd exception: {}", error.what());
    return false;
}

bool IronSourceWrapper::ShowFullScreen(AdData& ad, MediationFormat format) {
    // The unit may still read as loaded although the SDK has nothing to show. Emptying it lets
    // LoadAd accept it again.
    if (!_sdk.IsReady(format)) {
        ad.SetEmpty();
        return false;
    }
    // These three belong to one show and must be reset before it starts. A leftover
    // _impressionSuccessEventCalled would keep TrackAdShow from tracking this show, and a leftover
    // _completed would count an unwatched video as watched.
    _lastShownAdType = ad.type;
    _impressionSuccessEventCalled = false;
    _completed = false;
    DebugLog(REQUEST_LINES[static_cast<std::size_t>(format)].second);
    // The location is dereferenced, so a full-screen unit must have one by now.
    _sdk.Show(format, std::string(ad.ad_location->keyword.getKeyword()));
    state = STATE_SHOWING_AD;
    return true;
}

void IronSourceWrapper::HideBannerAd() {
    DebugLog("IronSource Mediation: Hide banner ad");
    _sdk.HideBanner();
}

void IronSourceWrapper::Update() {
    AdService::Update();
    if (!_waitForReward) {
        return;
    }
    // A reward that came before the close ends the wait on the first update. Without one, the
    // count runs from 0 up to and including the limit: a limit of 10 would let 11 updates pass,
    // and the 12th would finish the show as not watched.
    if (!_completed && _iterationCount <= WAIT_ITERATION_LIMIT) {
        ++_iterationCount;
        return;
    }
    DebugLog(fmt::format("IronSource Mediation: Event video ad gave reward in update: {}", TrueOrFalse(_completed)));
    // Cleared before the show is finished, so that it is finished once per close.
    _waitForReward = false;
    _iterationCount = 0;
    FinishShow(Rewarded, _completed);
}

// Marks all units of the type, as the event names none, while the load is tracked for the unit
// that asked last.
void IronSourceWrapper::OnLoaded(MediationFormat format) {
    SetAdLoaded(ANY_KEY, TypeOf(format));
    TrackQuillpulseAdLoadEvent(format);
    TrackEvent(EVENT_LOADED, location_showing, TypeOf(format));
}

void IronSourceWrapper::OnLoadFailed(MediationFormat format, const MediationError& error) {
    SetAdFailedToLoad(ANY_KEY, TypeOf(format));
    // The error's code becomes part of the reason: code 509 gives "failedToLoad_code_509".
    TrackQuillpulseAdLoadEvent(format, fmt::format("failedToLoad_code_{}", error.code));
}

// Reports the show as not watched right away, without the wait that a closed video goes through.
void IronSourceWrapper::OnShowFailed(MediationFormat format) {
    SetAdFailedToLoad(ANY_KEY, TypeOf(format));
    AdCompleted(false);
}

void IronSourceWrapper::OnImpressionData(const MediationImpression& impression) {
    DebugLog(
        fmt::format("IronSource Mediation: ImpressionSuccessEvent: _impression_data={} {} from {} at '{}', revenue {}",
                    impression.adUnit, impression.auctionId, impression.adNetwork, impression.placement,
                    impression.revenue.value_or(0)));
    // Banners keep their data apart, so that one refreshing during a full-screen show does not
    // replace that show's data. They also leave the flag below alone, so they cannot pass for the
    // impression that TrackAdShow is waiting for.
    if (impression.adUnit == MediationImpression::BANNER_UNIT) {
        _bannerImpressionData = ImpressionDataExtensions::Init(impression);
        return TrackEvent(EVENT_SHOW, location_showing, AdData::TYPE_BANNER, _bannerImpressionData);
    }
    _impressionSuccessEventCalled = true;
    _currentImpressionData = ImpressionDataExtensions::Init(impression);
    // The type comes from ShowFullScreen, which noted it before the show, and not from the
    // impression's own unit name.
    TrackEvent(EVENT_SHOW, location_showing, _lastShownAdType, _currentImpressionData);
}

// The common end of a full-screen show. The units of the type are emptied last, which makes them
// ready for another load.
void IronSourceWrapper::FinishShow(MediationFormat format, bool completed) {
    AdCompleted(completed);
    TrackEvent(EVENT_FINISHED, location_showing, TypeOf(format), _currentImpressionData);
    SetAdEmpty(ANY_KEY, TypeOf(format));
}

// Called for the other format when a full-screen ad closes. A unit that reads as loaded is emptied
// if the SDK no longer has its ad; units in other states, such as loading, are left alone.
void IronSourceWrapper::ForgetIfNoLongerReady(MediationFormat format) {
    if (!_sdk.IsReady(format) && GetAdState(ANY_KEY, TypeOf(format)) == AdData::STATE_LOADED) {
        SetAdEmpty(ANY_KEY, TypeOf(format));
    }
}

// Returns a reference to the field, so it serves both for storing the unit and for reading it.
AdData*& IronSourceWrapper::LastLoad(MediationFormat format) {
    return format == Rewarded ? _lastRewardedLoad : _lastInterstitialLoad;
}

void IronSourceWrapper::TrackQuillpulseAdLoadEvent(MediationFormat format, std::string reason) {
    // Null until a load of the format has been requested, for instance when the SDK reports a
    // video by itself. Nothing is tracked then.
    if (const AdData* ad = LastLoad(format)) {
        TrackAdLoad(*ad, std::move(reason));
    }
}

// Started when a full-screen ad opens, and the fallback to OnImpressionData. The wait is in real
// seconds, so that a changed game speed does not stretch it.
engine::Routine IronSourceWrapper::TrackAdShow(MediationFormat format) {
    co_await engine::NextFrame();
    co_await engine::WaitRealSeconds(IMPRESSION_DATA_WAIT);
    // If the data came in time, OnImpressionData has already tracked the show, and a second event
    // would count it twice.
    if (!_impressionSuccessEventCalled) {
        DebugLog("IronSource Mediation: tracking shown ad without additional impression data");
        TrackEvent(EVENT_SHOW, location_showing, TypeOf(format));
    }
}

} // namespace quillora::ads
