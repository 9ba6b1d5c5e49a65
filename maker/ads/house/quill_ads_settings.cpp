/*
 * Copies the house-ads fields of the app configuration to the library, one setter call for each
 * value. The values go through the facade to its bridge at once and nothing is kept here, so the
 * bridge has to be set up first, and a later change to the configuration does not reach the
 * library until this runs again. QuillAdsWrapper runs it between InitNativeBridge and Init, so the
 * library has its settings before it starts.
 */
#include "maker/ads/house/quill_ads_settings.hpp"

#include "maker/ads/house/quill_ads.hpp"
#include "maker/base/config/app_config_settings.hpp"
#include "maker/base/debug/sdk_debug.hpp"

namespace quillora::ads {

void PushSettings(const AppConfigSettings& settings, QuillAds& facade) {
    // Debug mode is on if either source asks for it. With the configuration flag false and the
    // service in test mode, the library still gets true.
    facade.SetDebugMode(settings.quill_ads_debug_enabled || SDKDebug::IsServiceInTestMode(ServiceName::QuillAds));
    facade.SetCacheIdleTimeout(settings.quill_ads_cache_idle_timeout);
    facade.SetCacheFailedTimeout(settings.quill_ads_cache_failed_timeout);
    facade.SetCacheHandleTimeout(settings.quill_ads_cache_handle_timeout);
    facade.SetConnectionTimeout(settings.quill_ads_connection_timeout);
    facade.SetVastUrl(settings.quill_ads_vast_url);
    facade.SetCacheStaticLimit(settings.quill_ads_cache_static_limit);
    facade.SetCacheVideoLimit(settings.quill_ads_cache_video_limit);
    facade.SetCachePanelLimit(settings.quill_ads_cache_panel_limit);
    facade.SetCachedAdsQueueLimit(settings.quill_ads_queue_limit);
    facade.SetAutoCacheStaticState(settings.quill_ads_auto_cache_static_enabled);
    facade.SetAutoCacheVideoState(settings.quill_ads_auto_cache_video_enabled);
    facade.SetAutoCachePanelState(settings.quill_ads_auto_cache_panel_enabled);
    facade.SetCachedAdsQueueState(settings.quill_ads_queue_enabled);
    // The address must be in place before the wrapper calls TrackInstall on a first run, which
    // happens after all settings are pushed.
    facade.SetInstallTrackingUrl(settings.quill_ads_install_tracking_url);
    facade.SetCloseableVideo(settings.quill_ads_closable_video_enabled);
    facade.InterstitialVideoDuration(settings.quill_ads_video_interstitial_duration);
    facade.SetSingularEnabled(settings.quill_ads_singular_enabled);
    facade.SetCampaignCappingState(settings.quill_ads_capping_campaign_capping_enabled);
    facade.SetCreativeCappingState(settings.quill_ads_capping_creative_capping_enabled);
    facade.SetGameCappingState(settings.quill_ads_capping_game_capping_enabled);
    facade.SetCampaignInRowCappingState(settings.quill_ads_campaigns_in_a_row_capping_enabled);
    facade.SetCreativeInRowCappingState(settings.quill_ads_capping_creative_in_a_row_capping_enabled);
    facade.SetGameInRowCappingState(settings.quill_ads_capping_game_in_a_row_capping_enabled);
    // Fields named per session feed the setters named max loads, here and in the next two lines.
    facade.SetCampaignMaxLoadsCappingState(settings.quill_ads_capping_max_campaigns_per_session_capping_enabled);
    facade.SetCreativeMaxLoadsCappingState(settings.quill_ads_capping_max_creatives_per_session_capping_enabled);
    facade.SetGameMaxLoadsCappingState(settings.quill_ads_capping_max_game_per_session_capping_enabled);
    facade.SetCampaignsCappedByAdType(settings.quill_ads_capping_campaigns_capped_by_ad_type);
    facade.SetCreativeCappedByAdType(settings.quill_ads_capping_creatives_capped_by_ad_type);
    facade.SetGamesCappedByAdType(settings.quill_ads_capping_games_by_ad_type);
    // From here on the values are numbers and not switches; they are sent even when the matching
    // switch above is off.
    facade.SetCampaignsInRowLimit(settings.quill_ads_capping_limit_campaigns_in_a_row);
    facade.SetCreativeInRowLimit(settings.quill_ads_capping_limit_creatives_in_a_row);
    facade.SetGameInRowLimit(settings.quill_ads_capping_limit_games_in_row);
    facade.SetCappingPerCampaign(settings.quill_ads_capping_by_campaign_limit);
    facade.SetCappingPerCreative(settings.quill_ads_capping_by_creative_limit);
    facade.SetCappingPerGame(settings.quill_ads_capping_by_game_limit);
}

} // namespace quillora::ads
