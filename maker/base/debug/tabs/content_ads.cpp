/*
 * Shows a status line until the app configuration and the ad services are both ready, then
 * replaces it with a row per ad unit. OnUpdate asks WaitingStatus each time and makes the change
 * once; afterwards the flag waitingForAppConfig lets it return early. A failed or disabled state
 * is polled like the loading ones, so the list still appears if that state changes later.
 */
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

// Set by the constructor, so the newest tab wins.
engine::Ref<ContentAds> instance;

/// None when there is nothing left to wait for.
std::optional<std::string_view> WaitingStatus() {
    switch (AppConfig::State()) {
    case AppConfig::STATE_LOADING: return "Loading AppConfig...";
    case AppConfig::STATE_FAILED: return "Failed to load AppConfig.";
    case AppConfig::STATE_DISABLED: return "AppConfig is disabled.";
    default: break;
    }
    // Reached only when the configuration is neither loading, failed nor disabled, so its problems
    // are reported first.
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
    consentAgeInfo = tab::AddLabel(tab::AddSection(top, "Privacy", 1), "ConsentAgeInfo");
    lastAdInfoText = tab::AddLabel(tab::AddSection(top, "Last ad", 1), "LastAdInfo");
    scroll_rect = tab::AddList(page, "AdUnits");
    scroll_panel = scroll_rect->Content().GetNode();
    loadingAppConfigText = tab::AddLabel(*scroll_panel, "AdsStatus");
}

ContentAds* ContentAds::Instance() {
    return instance.Get();
}

void ContentAds::OnDestroy() {
    // A newer tab may have taken the place already; the old one must then leave it alone.
    if (instance.Get() == this) {
        instance = {};
    }
}

void ContentAds::OnActivate() {
    scroll_rect->SetNormalizedPosition(engine::ui::Horizontal, 0);
}

void ContentAds::UpdateLastAdInfo(std::string_view text) {
    lastAdInfoText->SetText(engine::Trim(text));
}

void ContentAds::UpdateInfo() {
    consentAgeInfo->SetText(fmt::format("Age over kids protection limit: {}\nConsent to collect data: {}",
                                        TrueOrFalse(PrivacySettings::age_over_kids_protection_limit),
                                        TrueOrFalse(PrivacySettings::consent_to_collect_data)));
}

void ContentAds::OnUpdate() {
    if (!waitingForAppConfig) {
        return;
    }
    if (const auto status = WaitingStatus()) {
        loadingAppConfigText->SetText(*status);
    } else {
        // The label lives in the panel that takes the rows, so it goes first. The flag must drop
        // as well, or the next update would use the destroyed label and add the rows again.
        loadingAppConfigText->GetNode().Destroy();
        UpdateInfo();
        GenerateAdServicesData();
        waitingForAppConfig = false;
    }
}

void ContentAds::GenerateAdServicesData() {
    for (AdData* ad : AdServices::unique_ads) {
        if (ad->ad_service->service_id != AdService::SERVICE_NO_FILL) {
            tab::AddListRow(*scroll_panel, "AdUnit").GetNode().Add<AdServiceData>().Init(*ad);
        }
    }
}

} // namespace quillora::debug
