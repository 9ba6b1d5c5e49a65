#include "maker/ads/house/quill_ads_settings.hpp"

#include "maker/ads/house/quill_ads.hpp"
#include "maker/base/config/app_config_settings.hpp"
#include "maker/base/debug/sdk_debug.hpp"

namespace quillora::ads {

void PushSettings(const AppConfigSettings& settings, QuillAds& facade) {
    using enum HouseAdsSetting;
    const std::pair<HouseAdsSetting, NativeArgument> values[] = {
        {SetDebugMode, settings.quill_ads_debug_enabled || SDKDebug::IsServiceInTestMode(ServiceName::QuillAds)},
        {SetCacheIdleTimeout, settings.quill_ads_cache_idle_timeout},
        {SetCacheFailedTimeout, settings.quill_ads_cache_failed_timeout},
        {SetCacheHandleTimeout, settings.quill_ads_cache_handle_timeout},
        {SetConnectionTimeout, settings.quill_ads_connection_timeout},
        {SetVastUrl, settings.quill_ads_vast_url},
        {SetCacheStaticLimit, settings.quill_ads_cache_static_limit},
        {SetCacheVideoLimit, settings.quill_ads_cache_video_limit},
        {SetCachePanelLimit, settings.quill_ads_cache_panel_limit},
        {SetCachedAdsQueueLimit, settings.quill_ads_queue_limit},
        {SetAutoCacheStaticState, settings.quill_ads_auto_cache_static_enabled},
        {SetAutoCacheVideoState, settings.quill_ads_auto_cache_video_enabled},
        {SetAutoCachePanelState, settings.quill_ads_auto_cache_panel_enabled},
        {SetCachedAdsQueueState, settings.quill_ads_queue_enabled},
        {SetInstallTrackingUrl, settings.quill_ads_install_tracking_url},
        {SetCloseableVideo, settings.quill_ads_closable_video_enabled},
        {InterstitialVideoDuration, settings.quill_ads_video_interstitial_duration},
        {SetSingularEnabled, settings.quill_ads_singular_enabled},
        {SetCampaignCappingState, settings.quill_ads_capping_campaign_capping_enabled},
        {SetCreativeCappingState, settings.quill_ads_capping_creative_capping_enabled},
        {SetGameCappingState, settings.quill_ads_capping_game_capping_enabled},
        {SetCampaignInRowCappingState, settings.quill_ads_campaigns_in_a_row_capping_enabled},
        {SetCreativeInRowCappingState, settings.quill_ads_capping_creative_in_a_row_capping_enabled},
        {SetGameInRowCappingState, settings.quill_ads_capping_game_in_a_row_capping_enabled},
        {SetCampaignMaxLoadsCappingState, settings.quill_ads_capping_max_campaigns_per_session_capping_enabled},
        {SetCreativeMaxLoadsCappingState, settings.quill_ads_capping_max_creatives_per_session_capping_enabled},
        {SetGameMaxLoadsCappingState, settings.quill_ads_capping_max_game_per_session_capping_enabled},
        {SetCampaignsCappedByAdType, settings.quill_ads_capping_campaigns_capped_by_ad_type},
        {SetCreativeCappedByAdType, settings.quill_ads_capping_creatives_capped_by_ad_type},
        {SetGamesCappedByAdType, settings.quill_ads_capping_games_by_ad_type},
        {SetCampaignsInRowLimit, settings.quill_ads_capping_limit_campaigns_in_a_row},
        {SetCreativeInRowLimit, settings.quill_ads_capping_limit_creatives_in_a_row},
        {SetGameInRowLimit, settings.quill_ads_capping_limit_games_in_row},
        {SetCappingPerCampaign, settings.quill_ads_capping_by_campaign_limit},
        {SetCappingPerCreative, settings.quill_ads_capping_by_creative_limit},
        {SetCappingPerGame, settings.quill_ads_capping_by_game_limit},
    };
    for (const auto& [setting, value] : values) {
        facade.Set(setting, value);
    }
}

} // namespace quillora::ads
