#include "maker/base/debug/tabs/content_ads.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/ads/ad_service.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/debug/tabs/ad_service_data.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora::debug {
namespace {

engine::Ref<ContentAds> instance;

/// None when there is nothing left to wait for.
std::optional<std::string_view> WaitingStatus() {
    switch (AppConfig::State()) {
    case AppConfig::STATE_LOADING: return "Loading AppConfig...";
    case AppConfig::STATE_FAILED: return "Failed to load AppConfig.";
    case AppConfig::STATE_DISABLED: return "AppConfig is disabled.";
    default: break;
    }
    switch (AdServices::State()) {
    case AdServices::STATE_ENABLED: return std::nullopt;
    case AdServices::STATE_DISABLED: return "Ad services are disabled.";
    default: return "Loading ad services";
    }
}

} // namespace

ContentAds::ContentAds() {
    instance = *this;
    auto& page = tab::AddPage(GetNode(), "Ads");
    auto& top = engine::ui::AddRow(page, {.name = "Summary", .spacing = tab::GAP, .stretches = true});
    _consentAgeInfo = tab::AddLabel(tab::AddSection(top, "Privacy", 1), "ConsentAgeInfo");
    _lastAdInfoText = tab::AddLabel(tab::AddSection(top, "Last ad", 1), "LastAdInfo");
    _scrollRect = tab::AddList(page, "AdUnits");
    _scrollPanel = _scrollRect->Content().GetNode();
    _loadingAppConfigText = tab::AddLabel(*_scrollPanel, "AdsStatus");
}

ContentAds* ContentAds::Instance() {
    return instance.Get();
}

void ContentAds::OnDestroy() {
    if (instance.Get() == this) {
        instance = {};
    }
}

void ContentAds::OnActivate() {
    _scrollRect->SetNormalizedPosition(engine::ui::Horizontal, 0);
}

void ContentAds::UpdateLastAdInfo(std::string_view text) {
    _lastAdInfoText->SetText(engine::Trim(text));
}

void ContentAds::UpdateInfo() {
    _consentAgeInfo->SetText(fmt::format("Age over kids protection limit: {}\nConsent to collect data: {}",
                                         TrueOrFalse(PrivacySettings::age_over_kids_protection_limit),
                                         TrueOrFalse(PrivacySettings::consent_to_collect_data)));
}

void ContentAds::OnUpdate() {
    if (!_waitingForAppConfig) {
        return;
    }
    if (const auto status = WaitingStatus()) {
        _loadingAppConfigText->SetText(*status);
    } else {
        _loadingAppConfigText->GetNode().Destroy();
        UpdateInfo();
        GenerateAdServicesData();
        _waitingForAppConfig = false;
    }
}

void ContentAds::GenerateAdServicesData() {
    for (AdData* ad : AdServices::unique_ads) {
        if (ad->ad_service->service_id != AdService::SERVICE_NO_FILL) {
            tab::AddListRow(*_scrollPanel, "AdUnit").GetNode().Add<AdServiceData>().Init(*ad);
        }
    }
}

} // namespace quillora::debug
