/*
 * Makes the house-ads library usable as one of the game's ad services. Init sets up the facade,
 * pushes settings and subscribes to the library's reports; after that LoadAd and ShowAd turn an ad
 * type into a facade call through one table, and a second table turns each report back into an ad
 * kind and a meaning for OnReport. Reports then change the stock, drive the start and end of a
 * show, and send tracking. The last AdData requested for each type and a completed flag link a
 * request to its later reports.
 */
#include "maker/ads/house/quill_ads_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/ads/estimated_impression.hpp"
#include "maker/ads/house/debug/content_quill_ads_layout.hpp"
#include "maker/ads/house/debug/quill_ads_self_test.hpp"
#include "maker/ads/house/quill_ads.hpp"
#include "maker/ads/house/quill_ads_settings.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace quillora::ads {
namespace {

using enum HouseAdKind;
using enum HouseAdReport;

constexpr const char* TAB_NAME = "QuillAds";

/// The requests for each ad type that house ads serve. A panel is only shown through its own call.
struct AdTypeRequests {
    // Kind and type name each identify a row: requests from the game look it up by type, reports
    // from the library by kind. Both must stay unique, because a search stops at the first match.
    HouseAdKind kind;
    std::string_view type;
    void (QuillAds::*load)();
    void (QuillAds::*show)();
    // Null for panels, as is show, so ShowAd has to branch off for a panel before it uses either
    // pointer.
    void (QuillAds::*showCached)();
    const char* loadLine;
    const char* showLine;
};

// clang-format off
constexpr AdTypeRequests AD_TYPES[] = {
    {Interstitial, AdData::TYPE_INTERSTITIAL, &QuillAds::LoadInterstitial, &QuillAds::ShowInterstitial,
     &QuillAds::ShowCachedInterstitial, "QuillAds: Load interstitial ad", "QuillAds: Show interstitial ad"},
    {InterstitialVideo, AdData::TYPE_INTERSTITIAL_VIDEO, &QuillAds::LoadInterstitialVideo,
     &QuillAds::ShowInterstitialVideo, &QuillAds::ShowCachedInterstitialVideo, "QuillAds: Load interstitial video ad",
     "QuillAds: Show interstitial video ad"},
    {RewardedVideo, AdData::TYPE_VIDEO, &QuillAds::LoadRewardedVideo, &QuillAds::ShowRewardedVideo,
     &QuillAds::ShowCachedRewardedVideo, "QuillAds: Load video ad", "QuillAds: Show video ad"},
    {Playable, AdData::TYPE_PLAYABLE, &QuillAds::LoadPlayable, &QuillAds::ShowPlayable, &QuillAds::ShowCachedPlayable,
     "QuillAds: Load playable ad", "QuillAds: Show playable ad"},
    {Panel, AdData::TYPE_PANEL, &QuillAds::LoadPanel, nullptr, nullptr, "QuillAds: Load panel ad",
     "QuillAds: Show panel ad"},
};
// clang-format on

const AdTypeRequests* FindAdType(std::string_view ad_type) {
    const auto* found = std::ranges::find(AD_TYPES, ad_type, &AdTypeRequests::type);
    return found == std::end(AD_TYPES) ? nullptr : found;
}

std::string_view TypeOf(HouseAdKind kind) {
    // The result is dereferenced without a check, so each kind that reaches this needs a row in
    // AD_TYPES. The table covers the five kinds used by the report handlers; a new kind needs its
    // row first.
    return std::ranges::find(AD_TYPES, kind, &AdTypeRequests::kind)->type;
}

/// How the service takes one report of the library.
struct ReportHandler {
    QuillAds::ReportEvent* event;
    HouseAdKind kind;
    HouseAdReport report;
    /// An error report of a full-screen kind adds its message.
    const char* logLine;
};

// The handlers are static and constant, which lets subscriptions keep references to them. Plain
// interstitials have no completed row, and panels use show and click rows instead of opened and
// clicked; OnReport relies on these differences.
constexpr ReportHandler REPORT_HANDLERS[] = {
    {&QuillAds::OnInterstitialLoaded, Interstitial, Loaded, "QuillAds: Event interstitial ad loaded"},
    {&QuillAds::OnInterstitialOpened, Interstitial, Opened, "QuillAds: Event interstitial ad opened"},
    {&QuillAds::OnInterstitialClicked, Interstitial, Clicked, "QuillAds: Event interstitial ad clicked"},
    {&QuillAds::OnInterstitialClosed, Interstitial, Closed, "QuillAds: Event interstitial ad closed"},
    {&QuillAds::OnInterstitialNoFill, Interstitial, NoFill, "QuillAds: Event interstitial ad no fill"},
    {&QuillAds::OnInterstitialError, Interstitial, Error, "QuillAds: Event interstitial ad error with message: "},
    {&QuillAds::OnInterstitialCached, Interstitial, Cached, "QuillAds: Event interstitial ad cached"},
    {&QuillAds::OnInterstitialVideoLoaded, InterstitialVideo, Loaded, "QuillAds: Event interstitial video ad loaded"},
    {&QuillAds::OnInterstitialVideoOpened, InterstitialVideo, Opened, "QuillAds: Event interstitial video ad opened"},
    {&QuillAds::OnInterstitialVideoClosed, InterstitialVideo, Closed, "QuillAds: Event interstitial video ad closed"},
    {&QuillAds::OnInterstitialVideoCompleted, InterstitialVideo, Completed,
     "QuillAds: Event interstitial video ad completed"},
    {&QuillAds::OnInterstitialVideoClicked, InterstitialVideo, Clicked,
     "QuillAds: Event interstitial video ad clicked"},
    {&QuillAds::OnInterstitialVideoNoFill, InterstitialVideo, NoFill, "QuillAds: Event interstitial video ad no fill"},
    {&QuillAds::OnInterstitialVideoError, InterstitialVideo, Error,
     "QuillAds: Event interstitial video ad error with message: "},
    {&QuillAds::OnInterstitialVideoCached, InterstitialVideo, Cached, "QuillAds: Event interstitial video ad cached"},
    {&QuillAds::OnRewardedVideoLoaded, RewardedVideo, Loaded, "QuillAds: Event video ad loaded"},
    {&QuillAds::OnRewardedVideoOpened, RewardedVideo, Opened, "QuillAds: Event video ad opened"},
    {&QuillAds::OnRewardedVideoClosed, RewardedVideo, Closed, "QuillAds: Event video ad closed"},
    {&QuillAds::OnRewardedVideoCompleted, RewardedVideo, Completed, "QuillAds: Event video ad completed"},
    {&QuillAds::OnRewardedVideoClicked, RewardedVideo, Clicked, "QuillAds: Event video ad clicked"},
    {&QuillAds::OnRewardedVideoNoFill, RewardedVideo, NoFill, "QuillAds: Event video ad no fill"},
    {&QuillAds::OnRewardedVideoError, RewardedVideo, Error, "QuillAds: Event video ad error with message: "},
    {&QuillAds::OnRewardedVideoCached, RewardedVideo, Cached, "QuillAds: Event video ad cached"},
    {&QuillAds::OnPlayableLoaded, Playable, Loaded, "QuillAds: Event playable ad loaded"},
    {&QuillAds::OnPlayableOpened, Playable, Opened, "QuillAds: Event playable ad opened"},
    {&QuillAds::OnPlayableClosed, Playable, Closed, "QuillAds: Event playable ad closed"},
    {&QuillAds::OnPlayableCompleted, Playable, Completed, "QuillAds: Event playable ad completed"},
    {&QuillAds::OnPlayableClicked, Playable, Clicked, "QuillAds: Event playable ad clicked"},
    {&QuillAds::OnPlayableNoFill, Playable, NoFill, "QuillAds: Event playable ad no fill"},
    {&QuillAds::OnPlayableError, Playable, Error, "QuillAds: Event playable ad error with message: "},
    {&QuillAds::OnPlayableCached, Playable, Cached, "QuillAds: Event playable ad cached"},
    {&QuillAds::OnPanelLoaded, Panel, Loaded, "QuillAds: Event panel ad loaded"},
    {&QuillAds::OnPanelShow, Panel, Show, "QuillAds: Event panel ad show"},
    {&QuillAds::OnPanelClick, Panel, Click, "QuillAds: Event panel ad click"},
    {&QuillAds::OnPanelNoFill, Panel, NoFill, "QuillAds: Event panel ad no fill"},
    {&QuillAds::OnPanelError, Panel, Error, "QuillAds: Event panel ad error"},
};

void SdkLog(std::string_view line) {
    SDKDebug::Log(ServiceName::QuillAds, std::string(line));
}

void LogReport(const ReportHandler& handler, const std::string& message) {
    // Panel errors are logged without their text. For the other kinds the log line ends in a colon
    // and the message is added: an interstitial error "X" gives "QuillAds: Event interstitial ad
    // error with message: X".
    const bool withMessage = handler.report == HouseAdReport::Error && handler.kind != Panel;
    SdkLog(withMessage ? handler.logLine + message : handler.logLine);
}

void PublishConversionModel() {
    SdkLog("QuillAds: Conversion model updated");
    // The model is fetched only when someone will receive it, which spares a call into the
    // library.
    if (QuillAdsWrapper::ConversionModelUpdatedEvent.HasSubscribers()) {
        QuillAdsWrapper::ConversionModelUpdatedEvent.Raise(QuillAds::instance->GetConversionModel());
    }
}

// The console is checked at about 0, 1, 2, 3 and 4 seconds; one more wait follows the fifth check,
// and the count of 0 then ends the chain.
constexpr int TAB_ATTEMPTS = 5;
constexpr engine::Seconds TAB_ATTEMPT_INTERVAL = 1;

class QuillAdsPackageVersions final : public PackageVersionsOf<QuillAdsPackageVersions> {
public:
    static inline const std::vector<PackageVersion> packageVersions{
        {"Quillora QuillAds", "2.0.18", ReleaseDate{2024, 4, 22}},
        {"Google Exoplayer SDK", "2.12.1"},
        {"Android GIF Drawable", "1.2.24"}};
};

} // namespace

QuillAdsWrapper::QuillAdsWrapper() : AdService(SERVICE_QUILLADS) {
    // Subscribed at construction and not in Init, so that native log lines from the setup itself
    // are written out too.
    QuillAds::OnLoggedNativeMessage.Subscribe(
        this, [](const QuillAdsEvent& event) { SdkLog(fmt::format("QuillAds (native): {}", event.data)); });
}

/// A console that comes after the last attempt gets no tab.
engine::Routine QuillAdsWrapper::AddDebugConsoleTab(int attempts) {
    if (attempts <= 0) {
        co_return;
    }
    if (!DebugConsole::instance) {
        co_await engine::WaitRealSeconds(TAB_ATTEMPT_INTERVAL);
        engine::StartAsync(AddDebugConsoleTab(attempts - 1));
        co_return;
    }
    // Removing first keeps a repeated run from leaving two tabs with this name.
    DebugConsole::RemoveTab(TAB_NAME);
    DebugConsole::AddTab(TAB_NAME, BuildQuillAdsTab);
}

void QuillAdsWrapper::RegisterAdService() {
    AdServices::Register(std::make_unique<QuillAdsWrapper>());
    IntegrationTest::Register<QuillAdsTest>("Quillora.Ads.QuillAdsTest");
    PackageVersions::Register<QuillAdsPackageVersions>();
}

std::optional<HouseAdKind> QuillAdsWrapper::KindOf(std::string_view ad_type) {
    const AdTypeRequests* requests = FindAdType(ad_type);
    return requests ? std::optional(requests->kind) : std::nullopt;
}

void QuillAdsWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::QuillAds);
    QuillAds& facade = *QuillAds::instance;
    // Settings and the shared data name have to reach the library before Init starts it, and the
    // bridge has to be ready before either.
    facade.InitNativeBridge();
    PushSettings(AppConfig::settings.value(), facade);
    if (!shared_data_name.empty()) {
        facade.initSharedData(std::string(shared_data_name));
    }
    facade.Init();
    SubscribeToReports();
    if (SavedData::first_run) {
        facade.TrackInstall();
    }
    SdkLog("QuillAds: Initialization sucessful");
    engine::StartAsync(AddDebugConsoleTab(TAB_ATTEMPTS));
    state = STATE_ENABLED;
}

bool QuillAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>& /*ad_load_preferences*/) try {
    if (ad.state != AdData::STATE_EMPTY) {
        return false;
    }
    // Keeps a pointer to the caller's object, which is read again when the load report arrives, so
    // the AdData must live that long. There is one entry per type: a later load of the same type
    // replaces it.
    _lastAdData[ad.type] = &ad;
    const AdTypeRequests* requests = FindAdType(ad.type);
    if (!requests) {
        return false;
    }
    SdkLog(requests->loadLine);
    // Marked before the request goes out; done afterwards, it could overwrite the state set by a
    // report that comes back during the call.
    ad.SetStartedLoading();
    (QuillAds::instance.Get()->*requests->load)();
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("QuillAds LoadAd exception: {}", error.what());
    return false;
}

void QuillAdsWrapper::HidePanelAd(bool show_animation) {
    SdkLog("QuillAds: Hide panel ad");
    QuillAds::instance->HidePanel(show_animation);
}

bool QuillAdsWrapper::ShowAd(AdData& ad) try {
    AdService::ShowAd(ad);
    const AdTypeRequests* requests = FindAdType(ad.type);
    if (!requests) {
        return false;
    }
    SdkLog(requests->showLine);
    QuillAds& facade = *QuillAds::instance;
    // For a panel, false does not mean failure: the request is sent, but the service does not
    // enter the showing state, and no opened or closed report is handled for it.
    if (requests->kind == Panel) {
        facade.ShowPanel(true);
        return false;
    }
    // A loaded ad wins over a cached one. With state loaded and is_ad_cached true, the ordinary
    // show call runs; with state empty and is_ad_cached true, the cached one runs and the stock is
    // left alone here.
    if (ad.state != AdData::STATE_LOADED && ad.is_ad_cached) {
        (facade.*requests->showCached)();
    } else {
        // Emptied before the show call, so that a report arriving during it finds the stock
        // already used up.
        EmptyShownStock(ad, requests->kind);
        (facade.*requests->show)();
    }
    state = STATE_SHOWING_AD;
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("QuillAds ShowAd exception: {}", error.what());
    return false;
}

void QuillAdsWrapper::EmptyShownStock(AdData& ad, HouseAdKind kind) {
    if (kind == Interstitial) {
        ad.SetEmpty();
    } else {
        MarkStock(&AdService::SetAdEmpty, kind);
    }
}

void QuillAdsWrapper::SubscribeToReports() {
    for (const ReportHandler& handler : REPORT_HANDLERS) {
        // Captures this, so the service has to outlive its subscriptions. The handler reference is
        // good for the whole run because the table is static.
        handler.event->Subscribe(this, [this, &handler](const QuillAdsEvent& event) {
            LogReport(handler, event.data);
            OnReport(handler.kind, handler.report, event.data);
        });
    }
    QuillAds::OnConversionModelUpdate.Subscribe(this, PublishConversionModel);
}

void QuillAdsWrapper::OnReport(HouseAdKind kind, HouseAdReport report, const std::string& message) {
    const std::string_view type = TypeOf(kind);
    switch (report) {
    case HouseAdReport::Loaded:
        MarkStock(&AdService::SetAdLoaded, kind);
        TrackEvent(EVENT_LOADED, location_showing, type);
        return TrackQuillpulseAdLoadEvent(type);
    case HouseAdReport::Cached: return MarkStock(&AdService::SetAdCached, kind);
    case HouseAdReport::NoFill: SetAdEmpty(ANY_KEY, type); return TrackQuillpulseAdLoadEvent(type, "nofill");
    case HouseAdReport::Error: return OnError(kind, message);
    case HouseAdReport::Opened:
        AdStarted();
        // Plain interstitials have no completed report, so they count as completed on opening. A
        // rewarded video starts at false: opened, completed, closed ends in AdCompleted(true),
        // while opened, closed ends in AdCompleted(false).
        _completed = kind == Interstitial;
        return TrackShow(type);
    // A panel's show is tracked but does not call AdStarted, because no closed report would follow
    // to end it.
    case HouseAdReport::Show: return TrackShow(type);
    case HouseAdReport::Clicked:
    case HouseAdReport::Click: return TrackEvent(EVENT_CLICK, location_showing, type);
    case HouseAdReport::Completed: _completed = true; return;
    case HouseAdReport::Closed: AdCompleted(_completed); return TrackEvent(EVENT_FINISHED, location_showing, type);
    }
}

void QuillAdsWrapper::OnError(HouseAdKind kind, const std::string& message) {
    if (kind == Panel) {
        return TrackQuillpulseAdLoadEvent(TypeOf(kind), "error");
    }
    // A message that contains TIMEOUT_ERROR does not end a show and is only tracked; other errors
    // end the current one as not completed.
    if (!engine::Contains(message, "TIMEOUT_ERROR")) {
        AdCompleted(false);
    }
    TrackQuillpulseAdLoadEvent(TypeOf(kind), message);
}

void QuillAdsWrapper::MarkStock(void (AdService::*mark)(KeyFilter, std::string_view), HouseAdKind kind) {
    // Rewarded and interstitial videos share one stock: a loaded report for either marks both
    // types, and showing either through the ordinary call empties both. A playable touches only
    // its own type.
    if (kind == RewardedVideo || kind == InterstitialVideo) {
        (this->*mark)(ANY_KEY, AdData::TYPE_VIDEO);
        (this->*mark)(ANY_KEY, AdData::TYPE_INTERSTITIAL_VIDEO);
    } else {
        (this->*mark)(ANY_KEY, TypeOf(kind));
    }
}

std::optional<ImpressionData> QuillAdsWrapper::GetImpressionData(std::string_view ad_type) const {
    return EstimatedImpression(*this, "QuillAds", ad_type);
}

void QuillAdsWrapper::TrackShow(std::string_view ad_type) {
    TrackEvent(EVENT_SHOW, location_showing, ad_type, GetImpressionData(ad_type));
}

void QuillAdsWrapper::TrackQuillpulseAdLoadEvent(std::string_view ad_type, std::string reason) {
    // Without an earlier LoadAd of this type there is no AdData to report on, so nothing is
    // tracked.
    if (const auto last = _lastAdData.find(ad_type); last != _lastAdData.end()) {
        TrackAdLoad(*last->second, std::move(reason));
    }
}

} // namespace quillora::ads
