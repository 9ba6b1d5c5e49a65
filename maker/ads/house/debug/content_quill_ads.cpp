/*
 * Runs the debug console's controls for the house ads. Toggles and buttons act on `QuillAds`, and
 * after an edit of the filters or the target campaign the tab reads the value back, so its labels
 * show what the facade holds and not what was typed. `OnUpdate` polls the mediation's flag, takes
 * the house-ads units when that flag rises, and from then on tints the buttons by the units'
 * cached state.
 */
#include "maker/ads/house/debug/content_quill_ads.hpp"

#include "engine/core/strings.hpp"
#include "engine/ui/widgets/widget_builders.hpp"
#include "maker/ads/house/quill_ads.hpp"
#include "maker/ads/house/quill_ads_wrapper.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::ads {
namespace {

using engine::Color;

// The green that the debug tabs share, so a cached unit looks the same as other good states there.
constexpr Color CACHED_COLOR = tab::GREEN;
// Adding and removing read the same field, so they refuse a blank one with the same words.
constexpr std::string_view BLANK_FILTER = "Ad Filter cannot be empty.";

} // namespace

void ContentQuillAds::OnToggleCampaignCapping(bool value) {
    // The capping and show calls go through the facade's instance, which must exist by the time a
    // control is used. The filter and target calls further down are static.
    QuillAds::instance->SetCampaignCappingState(value);
}

void ContentQuillAds::OnToggleCreativeCapping(bool value) {
    QuillAds::instance->SetCreativeCappingState(value);
}

void ContentQuillAds::OnToggleGameCapping(bool value) {
    QuillAds::instance->SetGameCappingState(value);
}

void ContentQuillAds::OnClickCachedInterstitialButton() {
    QuillAds::instance->ShowCachedInterstitial();
}

void ContentQuillAds::OnClickCachedInterstitialVideoButton() {
    QuillAds::instance->ShowCachedInterstitialVideo();
}

void ContentQuillAds::OnClickCachedRewardedVideoButton() {
    QuillAds::instance->ShowCachedRewardedVideo();
}

void ContentQuillAds::OnClickCachedPlayableButton() {
    QuillAds::instance->ShowCachedPlayable();
}

void ContentQuillAds::OnAddFilter() {
    Submit(_parts.input_ad_filter, QuillAds::AddFilter, "Successfully added filter.", BLANK_FILTER);
    // Runs after a refused blank input too; the unchanged list is then just read and shown again.
    engine::StartAsync(this, RefreshFilters());
}

void ContentQuillAds::OnRemoveFilter() {
    Submit(_parts.input_ad_filter, QuillAds::RemoveFilter, "Successfully removed filter.", BLANK_FILTER);
    engine::StartAsync(this, RefreshFilters());
}

void ContentQuillAds::OnSetTargetCampaign() {
    Submit(_parts.input_target_campaign, QuillAds::SetTargetAdCampaign, "Successfully set the target campaign.",
           "Ad Campaign cannot be empty.");
    engine::StartAsync(this, RefreshTargetCampaign());
}

void ContentQuillAds::OnClearTargetCampaign() {
    // Calls the facade directly and not through `Submit`, since nothing is taken from the input
    // field. What was typed there stays.
    QuillAds::SetTargetAdCampaign("");
    ShowMessage("Cleared target ad campaign.", true);
    engine::StartAsync(this, RefreshTargetCampaign());
}

void ContentQuillAds::OnCreate() {
    // Both labels fill in when their answers arrive, independently of the toggles below.
    engine::StartAsync(this, RefreshTargetCampaign());
    engine::StartAsync(this, RefreshFilters());
    // The configured values, not what this tab changed since.
    const AppConfigSettings& settings = AppConfig::settings.value();
    // The boxes are set before their handlers subscribe. In the other order, filling them in could
    // itself send capping calls to the library and undo what was changed in this session.
    _parts.campaign_capping_toggle.SetOn(settings.quill_ads_capping_campaign_capping_enabled);
    _parts.creative_capping_toggle.SetOn(settings.quill_ads_capping_creative_capping_enabled);
    _parts.game_capping_toggle.SetOn(settings.quill_ads_capping_game_capping_enabled);
    _parts.campaign_capping_toggle.ValueChanged.Subscribe(this, &ContentQuillAds::OnToggleCampaignCapping);
    _parts.creative_capping_toggle.ValueChanged.Subscribe(this, &ContentQuillAds::OnToggleCreativeCapping);
    _parts.game_capping_toggle.ValueChanged.Subscribe(this, &ContentQuillAds::OnToggleGameCapping);
}

void ContentQuillAds::OnUpdate() {
    using enum HouseAdKind;
    // The flag is polled here, so the units are collected in the first update that sees mediation
    // up, and the loop below can use them in that same update.
    SetAdServicesInitialized(AdServices::ad_services_initialized);
    // While mediation is down the buttons keep their last tint.
    if (!_ad_services_initialized) {
        return;
    }
    // With several units on one button, the last decides.
    for (const AdData* ad : _ads) {
        // A unit whose type has no house-ad kind is treated as a panel, which has no button here,
        // so it tints nothing.
        switch (QuillAdsWrapper::KindOf(ad->type).value_or(Panel)) {
        case InterstitialVideo:
        case RewardedVideo:
            TintCachedButton(_parts.cached_interstitial_video_button_image, ad->is_ad_cached);
            TintCachedButton(_parts.cached_rewarded_video_button_image, ad->is_ad_cached);
            break;
        case Interstitial: TintCachedButton(_parts.cached_interstitial_button_image, ad->is_ad_cached); break;
        case Playable: TintCachedButton(_parts.cached_playable_button_image, ad->is_ad_cached); break;
        case Panel: break;
        }
    }
}

void ContentQuillAds::SetAdServicesInitialized(bool initialized) {
    // Only the change from false to true collects. For the sequence false, true, true, false, true
    // the list is built twice, at the second call and at the last.
    if (initialized && !_ad_services_initialized) {
        // The list of the previous rise is still there, and without this its units would be in it
        // twice.
        _ads.clear();
        for (const AdData* ad : AdServices::unique_ads) {
            if (ad->ad_service->service_id == AdService::SERVICE_QUILLADS) {
                // The pointers are borrowed from the mediation's list, so the units must outlive
                // their use in `OnUpdate`.
                _ads.push_back(ad);
            }
        }
    }
    // Stored on a fall as well, or the next rise would go unnoticed.
    _ad_services_initialized = initialized;
}

void ContentQuillAds::Submit(const engine::ui::TextField& field, void (*action)(std::string), std::string_view success,
                             std::string_view failure) {
    const std::string text = field.GetText();
    // The trimmed text serves only this test. The action gets the field's text as it was typed,
    // with any blanks around it.
    if (engine::Trim(text).empty()) {
        return ShowMessage(failure, false);
    }
    ShowMessage(success, true);
    action(text);
}

void ContentQuillAds::ShowMessage(std::string_view text, bool isSuccess) {
    _parts.action_message.SetText(text);
    _parts.action_message.SetColor(isSuccess ? successful_message_color : error_message_color);
}

void ContentQuillAds::TintCachedButton(engine::ui::Image& image, bool isCached) {
    // Without a cached unit the button gets the default-constructed colour, not one remembered
    // from before the tint.
    image.SetColor(isCached ? CACHED_COLOR : Color());
}

engine::Routine ContentQuillAds::RefreshFilters() {
    const std::vector<std::string> filters = co_await QuillAds::GetFilters();
    std::string lines;
    for (const std::string& filter : filters) {
        // Each filter ends its own line: "a" and "b" become "a\nb\n". An empty list clears the
        // label.
        lines += filter + "\n";
    }
    _parts.ad_filters_list_text.SetText(lines);
}

engine::Routine ContentQuillAds::RefreshTargetCampaign() {
    const std::string campaign = co_await QuillAds::GetTargetAdCampaign();
    _parts.target_campaign_text.SetText(campaign + "\n");
}

} // namespace quillora::ads
