#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "maker/ads/house/library/quill_ads_event.hpp"

#include <vector>

namespace engine::ui {
class CheckBox;
class Image;
class Text;
class TextField;
} // namespace engine::ui

namespace quillora {
class AdData;
}

namespace quillora::ads {

/// The house ads' tab in the debug console: capping switches, cached ads, filters and the target campaign. It talks to
/// the library directly, past ad mediation.
class ContentQuillAds final : public engine::Component {
public:
    static constexpr engine::Color successful_message_color{0, 1, 0, 1};
    static constexpr engine::Color error_message_color{1, 0, 0, 1};

    struct Definition {
        engine::ui::CheckBox& campaign_capping_toggle;
        engine::ui::CheckBox& creative_capping_toggle;
        engine::ui::CheckBox& game_capping_toggle;
        engine::ui::TextField& input_ad_filter;
        engine::ui::Text& ad_filters_list_text;
        engine::ui::TextField& input_target_campaign;
        engine::ui::Text& target_campaign_text;
        // Green while a unit of the kind is cached.
        engine::ui::Image& cached_interstitial_button_image;
        engine::ui::Image& cached_interstitial_video_button_image;
        engine::ui::Image& cached_rewarded_video_button_image;
        engine::ui::Image& cached_playable_button_image;
        engine::ui::Text& action_message;
    };

    explicit ContentQuillAds(const Definition& definition) : _parts(definition) {}

    void OnToggleCampaignCapping(bool value);
    void OnToggleCreativeCapping(bool value);
    void OnToggleGameCapping(bool value);
    // Past mediation: the library shows its cached ad itself.
    void OnClickCachedInterstitialButton();
    void OnClickCachedInterstitialVideoButton();
    void OnClickCachedRewardedVideoButton();
    void OnClickCachedPlayableButton();
    void OnAddFilter();
    void OnRemoveFilter();
    void OnSetTargetCampaign();
    void OnClearTargetCampaign();

    void OnCreate() override;
    void OnUpdate() override;

    /// Mediation's initialised flag as last seen.
    bool ad_services_initialized() const { return _ad_services_initialized; }
    /// Takes the house-ads units when mediation has just come up.
    void SetAdServicesInitialized(bool initialized);

private:
    /// Says how it went, and runs `action` with the field's text unless that is blank.
    void Submit(const engine::ui::TextField& field, void (*action)(std::string), std::string_view success,
                std::string_view failure);
    void ShowMessage(std::string_view text, bool isSuccess);
    void TintCachedButton(engine::ui::Image& image, bool isCached);
    engine::Routine RefreshFilters();
    engine::Routine RefreshTargetCampaign();

    Definition _parts;
    bool _ad_services_initialized = false;
    /// The house-ads units of mediation, as they were when it came up.
    std::vector<const AdData*> _ads;
};

} // namespace quillora::ads
