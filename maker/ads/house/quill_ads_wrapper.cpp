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

using eventId = QuillAdsEvent::eventId;
using enum HouseAdKind;

constexpr const char* SHARED_DATA_NAME = "group.com.quillora.shared";
constexpr const char* TAB_NAME = "QuillAds";

/// In the order of `HouseAdKind`.
constexpr std::string_view AD_TYPES[] = {AdData::TYPE_INTERSTITIAL, AdData::TYPE_INTERSTITIAL_VIDEO, AdData::TYPE_VIDEO,
                                         AdData::TYPE_PLAYABLE, AdData::TYPE_PANEL};

std::string_view TypeOf(HouseAdKind kind) {
    return AD_TYPES[static_cast<std::size_t>(kind)];
}

void DebugLog(std::string_view text) {
    SDKDebug::Log(ServiceName::QuillAds, fmt::format("QuillAds: {}", text));
}

/// Such as "Load interstitial video ad".
std::string Describe(std::string_view verb, HouseAdKind kind) {
    return fmt::format("{} {} ad", verb, engine::ReplaceAll(TypeOf(kind), "_", " "));
}

void LogReport(HouseAdKind kind, HouseAdReport report, const std::string& message) {
    std::string words = report == HouseAdReport::NoFill ? "no fill" : engine::ToLower(engine::NameOf(report));
    if (report == HouseAdReport::Error && kind != Panel) {
        words += " with message: " + message;
    }
    DebugLog(Describe("Event", kind) + " " + words);
}

void PublishConversionModel() {
    DebugLog("Conversion model updated");
    if (QuillAdsWrapper::ConversionModelUpdatedEvent.HasSubscribers()) {
        QuillAdsWrapper::ConversionModelUpdatedEvent.Raise(QuillAds::Instance()->GetConversionModel());
    }
}

void AddDebugConsoleTab() {
    DebugConsole::RemoveTab(TAB_NAME);
    DebugConsole::AddTab(TAB_NAME, BuildQuillAdsTab);
}

class QuillAdsPackageVersions final : public PackageVersionsOf<QuillAdsPackageVersions> {
public:
    static std::vector<PackageVersion> packageVersions() {
        return {{"Quillora QuillAds", "2.0.18", ReleaseDate{2024, 4, 22}},
                {"Google Exoplayer SDK", "2.12.1"},
                {"Android GIF Drawable", "1.2.24"}};
    }
};

} // namespace

QuillAdsWrapper::QuillAdsWrapper() : AdService(SERVICE_QUILLADS) {
    QuillAds::On(eventId::LOGGED_MESSAGE).Subscribe(this, [](const QuillAdsEvent& event) {
        SDKDebug::Log(ServiceName::QuillAds, "QuillAds (native): " + event.data);
    });
}

void QuillAdsWrapper::RegisterAdService() {
    AdServices::Register(std::make_unique<QuillAdsWrapper>());
    IntegrationTest::Register<QuillAdsTest>("Quillora.Ads.QuillAdsTest");
    PackageVersions::Register<QuillAdsPackageVersions>();
}

std::optional<HouseAdKind> QuillAdsWrapper::KindOf(std::string_view ad_type) {
    for (const HouseAdKind kind : engine::ValuesOf<HouseAdKind>()) {
        if (TypeOf(kind) == ad_type) {
            return kind;
        }
    }
    return std::nullopt;
}

void QuillAdsWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::QuillAds);
    QuillAds& facade = *QuillAds::Instance();
    facade.InitNativeBridge();
    PushSettings(AppConfig::settings.value(), facade);
    facade.initSharedData(SHARED_DATA_NAME);
    facade.Init();
    SubscribeToReports();
    if (SavedData::first_run) {
        facade.TrackInstall();
    }
    DebugLog("Initialization sucessful");
    AddDebugConsoleTab();
    state = STATE_ENABLED;
}

bool QuillAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>& /*ad_load_preferences*/) try {
    if (ad.state != AdData::STATE_EMPTY) {
        return false;
    }
    _lastAdData[ad.type] = &ad;
    const std::optional<HouseAdKind> kind = KindOf(ad.type);
    if (!kind) {
        return false;
    }
    DebugLog(Describe("Load", *kind));
    ad.SetStartedLoading();
    QuillAds::Instance()->Load(*kind);
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("QuillAds LoadAd exception: {}", error.what());
    return false;
}

void QuillAdsWrapper::HidePanelAd(bool show_animation) {
    DebugLog(Describe("Hide", Panel));
    QuillAds::Instance()->HidePanel(show_animation);
}

bool QuillAdsWrapper::ShowAd(AdData& ad) try {
    AdService::ShowAd(ad);
    const std::optional<HouseAdKind> kind = KindOf(ad.type);
    if (!kind) {
        return false;
    }
    DebugLog(Describe("Show", *kind));
    if (kind == Panel) {
        QuillAds::Instance()->ShowPanel(true);
        return false;
    }
    if (ad.state != AdData::STATE_LOADED && ad.is_ad_cached) {
        QuillAds::Instance()->ShowCached(*kind);
    } else {
        ShowLoaded(ad, *kind);
    }
    state = STATE_SHOWING_AD;
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("QuillAds ShowAd exception: {}", error.what());
    return false;
}

void QuillAdsWrapper::ShowLoaded(AdData& ad, HouseAdKind kind) {
    if (kind == Interstitial) {
        ad.SetEmpty();
    } else {
        MarkStock(&AdService::SetAdEmpty, kind);
    }
    QuillAds::Instance()->Show(kind);
}

void QuillAdsWrapper::SubscribeToReports() {
    for (const AdCallback& callback : AdCallbacks()) {
        QuillAds::On(callback.id).Subscribe(this, [this, &callback](const QuillAdsEvent& event) {
            LogReport(callback.kind, callback.report, event.data);
            OnReport(callback.kind, callback.report, event.data);
        });
    }
    QuillAds::On(eventId::CONVERSION_MODEL_UPDATE).Subscribe(this, PublishConversionModel);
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
        _completed = kind == Interstitial;
        return TrackShow(type);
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
    if (!engine::Contains(message, "TIMEOUT_ERROR")) {
        AdCompleted(false);
    }
    TrackQuillpulseAdLoadEvent(TypeOf(kind), message);
}

void QuillAdsWrapper::MarkStock(void (AdService::*mark)(KeyFilter, std::string_view), HouseAdKind kind) {
    if (kind == RewardedVideo || kind == InterstitialVideo) {
        (this->*mark)(ANY_KEY, AdData::TYPE_VIDEO);
        (this->*mark)(ANY_KEY, AdData::TYPE_INTERSTITIAL_VIDEO);
    } else {
        (this->*mark)(ANY_KEY, TypeOf(kind));
    }
}

void QuillAdsWrapper::TrackShow(std::string_view ad_type) {
    TrackEvent(EVENT_SHOW, location_showing, ad_type, EstimatedImpression(*this, "QuillAds", ad_type));
}

void QuillAdsWrapper::TrackQuillpulseAdLoadEvent(std::string_view ad_type, std::string reason) {
    if (const auto last = _lastAdData.find(ad_type); last != _lastAdData.end()) {
        TrackAdLoad(*last->second, std::move(reason));
    }
}

} // namespace quillora::ads
