#pragma once

#include "engine/storage/record.hpp"

#include <string>
#include <vector>

namespace quillora {

struct AppConfigAdPriorities {
    std::string type;
    int campaign_id = 0;
    std::string campaign_title;
    int campaign_priority = 0;
    std::vector<int> ad_networks;

    ENGINE_RECORD(type, campaign_id, campaign_title, campaign_priority, ad_networks)
};

struct AppConfigABTestVariant {
    int variant_id = 0;
    std::string parameters;

    ENGINE_RECORD(variant_id, parameters)
};

struct AppConfigABTest {
    int test_id = 0;
    /// The test's share of all installs, as a fraction of 1.
    double percentage = 0;
    /// Country codes separated by ";", or "ALL".
    std::string enabled_countries;
    std::optional<std::vector<AppConfigABTestVariant>> variants;

    ENGINE_RECORD(test_id, percentage, enabled_countries, variants)
};

struct AppConfigABTests {
    std::string enabled_countries;
    std::vector<AppConfigABTest> tests;

    ENGINE_RECORD(enabled_countries, tests)
};

/// Revenue per impression, by ad type.
struct AppConfigAdImpressionRate {
    std::string country;
    double interstitial = 0;
    double interstitial_video = 0;
    double static_ad = 0;
    double video = 0;
    double banner = 0;
    double more_apps = 0;
    double panel = 0;
    double playable = 0;

    ENGINE_RECORD(country, interstitial, interstitial_video, engine::JsonKey("static", static_ad), video, banner,
                  more_apps, panel, playable)
};

struct AppConfigSettingsAdImpressionRateByNetwork {
    int ad_service_id = -1;
    std::vector<AppConfigAdImpressionRate> rates_by_country;

    ENGINE_RECORD(ad_service_id, rates_by_country)
};

/// The remote settings. The server sends the same keys to all of the maker's apps, so many have no reader here.
struct AppConfigSettings {
    std::vector<AppConfigAdPriorities> ad_priorities;
    AppConfigABTests ab_tests;
    std::vector<AppConfigSettingsAdImpressionRateByNetwork> ad_rates_by_ad_network;
    std::string adjust_app_token;
    bool quill_ads_debug_enabled = false;
    int quill_ads_cache_idle_timeout = 0;
    int quill_ads_cache_failed_timeout = 0;
    int quill_ads_cache_handle_timeout = 0;
    int quill_ads_connection_timeout = 0;
    std::string quill_ads_vast_url;
    int quill_ads_cache_static_limit = 0;
    int quill_ads_cache_video_limit = 0;
    int quill_ads_cache_panel_limit = 0;
    bool quill_ads_auto_cache_static_enabled = false;
    bool quill_ads_auto_cache_video_enabled = false;
    bool quill_ads_auto_cache_panel_enabled = false;
    std::string quill_ads_install_tracking_url;
    bool quill_ads_closable_video_enabled = false;
    int quill_ads_video_interstitial_duration = 0;
    bool quill_ads_capping_campaign_capping_enabled = false;
    bool quill_ads_capping_creative_capping_enabled = false;
    bool quill_ads_capping_game_capping_enabled = false;
    bool quill_ads_campaigns_in_a_row_capping_enabled = false;
    bool quill_ads_capping_creative_in_a_row_capping_enabled = false;
    bool quill_ads_capping_game_in_a_row_capping_enabled = false;
    bool quill_ads_capping_max_campaigns_per_session_capping_enabled = false;
    bool quill_ads_capping_max_creatives_per_session_capping_enabled = false;
    bool quill_ads_capping_max_game_per_session_capping_enabled = false;
    bool quill_ads_capping_campaigns_capped_by_ad_type = false;
    bool quill_ads_capping_creatives_capped_by_ad_type = false;
    bool quill_ads_capping_games_by_ad_type = false;
    int quill_ads_capping_limit_campaigns_in_a_row = 0;
    int quill_ads_capping_limit_creatives_in_a_row = 0;
    int quill_ads_capping_limit_games_in_row = 0;
    int quill_ads_capping_by_campaign_limit = 0;
    int quill_ads_capping_by_creative_limit = 0;
    int quill_ads_capping_by_game_limit = 0;
    std::string quill_ads_shared_data_suite_name;
    bool quill_ads_singular_enabled = false;
    bool quill_ads_queue_enabled = false;
    int quill_ads_queue_limit = 0;
    bool ads_enabled = false;
    bool ad_tracker_enabled = false;
    std::string ad_tracker_link;
    int branch_lock_with_video_ad_timeout = 0;
    bool branch_tracker_enabled = false;
    int branch_video_ad_count = 0;
    bool disable_external_ads = false;
    int first_ad_delay = 0;
    int first_banner_delay = 0;
    int forced_video_ad_interval = 0;
    std::string gift_box_item_frequent;
    std::string gift_box_item_infrequent;
    std::string gift_box_item_special;
    std::string gift_box_item_very_rare;
    std::string kidoz_app_token;
    bool kidoz_enabled = false;
    int kidoz_publisher_id = 0;
    bool more_apps_enabled = false;
    int next_ad_delay = 0;
    int next_banner_delay = 0;
    int ownership = 0;
    bool players_tracker_enabled = false;
    std::string privacy_policy_link;
    bool promo_tracker_enabled = false;
    int rate_dialog_interval = 0;
    int rewarded_video_reward = 0;
    bool show_privacy_policy = false;
    int show_rate_us = 0;
    bool stats_tracker_enabled = false;
    std::string target_age;
    std::string target_gender;
    bool tracker_enabled = false;
    std::string tracker_link;
    int unlock_all_video_ad_count = 0;
    std::string app_key;
    std::string flurry_app_key;
    std::string flurry_id;
    std::string ga_id;
    double ga_track_amount = 1;
    std::string global_ga_id;
    std::string push_notifications;
    bool override_privacy_comp = false;
    bool override_data_settings = false;
    bool override_age_settings = false;
    bool rewarded_ads_enabled = false;
    bool interstitial_ads_enabled = false;
    std::string subscription_data_url;
    std::string subscription_test_data_url;
    std::string subscription_data_url_v2;
    std::string subscription_test_data_url_v2;
    bool ad_requests_tracker_enabled = false;
    std::string singular_api_key;
    std::string singular_api_secret;
    std::string soomla_app_key;
    bool super_awesome_skipable_ads = false;
    std::string fb_app_id;
    std::string fb_client_token;
    std::string app_version_live;
    std::string update_image_live;
    /// Seconds after which any show counts as completed.
    float ad_reward_time = 10;
    int sk_ad_network_controller_type = 0;
    int sk_ad_network_controller_measurement_period = 0;
    float unscaled_delta_time_cap = 5;
    std::string iron_source_analytics_app_key;
    std::string mintegral_api_key;
    std::string mintegral_interstitial_placement_id;
    std::string mintegral_rewarded_placement_id;
    std::string quill_pulse_config_endpoint;
    bool ga_disabled = false;
    std::string ga_disabled_countries;
    std::string ump_enabled_countries;
    std::string sfbx_app_key;
    bool allow_webview_navigation = false;

    ENGINE_RECORD(
        ad_priorities, ab_tests, ad_rates_by_ad_network, adjust_app_token, quill_ads_debug_enabled,
        quill_ads_cache_idle_timeout, quill_ads_cache_failed_timeout, quill_ads_cache_handle_timeout,
        quill_ads_connection_timeout, quill_ads_vast_url, quill_ads_cache_static_limit, quill_ads_cache_video_limit,
        quill_ads_cache_panel_limit, quill_ads_auto_cache_static_enabled, quill_ads_auto_cache_video_enabled,
        quill_ads_auto_cache_panel_enabled, quill_ads_install_tracking_url, quill_ads_closable_video_enabled,
        quill_ads_video_interstitial_duration, quill_ads_capping_campaign_capping_enabled,
        quill_ads_capping_creative_capping_enabled, quill_ads_capping_game_capping_enabled,
        quill_ads_campaigns_in_a_row_capping_enabled, quill_ads_capping_creative_in_a_row_capping_enabled,
        quill_ads_capping_game_in_a_row_capping_enabled, quill_ads_capping_max_campaigns_per_session_capping_enabled,
        quill_ads_capping_max_creatives_per_session_capping_enabled,
        quill_ads_capping_max_game_per_session_capping_enabled, quill_ads_capping_campaigns_capped_by_ad_type,
        quill_ads_capping_creatives_capped_by_ad_type, quill_ads_capping_games_by_ad_type,
        quill_ads_capping_limit_campaigns_in_a_row, quill_ads_capping_limit_creatives_in_a_row,
        quill_ads_capping_limit_games_in_row, quill_ads_capping_by_campaign_limit, quill_ads_capping_by_creative_limit,
        quill_ads_capping_by_game_limit, quill_ads_shared_data_suite_name, quill_ads_singular_enabled,
        quill_ads_queue_enabled, quill_ads_queue_limit, ads_enabled, ad_tracker_enabled, ad_tracker_link,
        branch_lock_with_video_ad_timeout, branch_tracker_enabled, branch_video_ad_count, disable_external_ads,
        first_ad_delay, first_banner_delay, forced_video_ad_interval, gift_box_item_frequent, gift_box_item_infrequent,
        gift_box_item_special, gift_box_item_very_rare, kidoz_app_token, kidoz_enabled, kidoz_publisher_id,
        more_apps_enabled, next_ad_delay, next_banner_delay, ownership, players_tracker_enabled, privacy_policy_link,
        promo_tracker_enabled, rate_dialog_interval, rewarded_video_reward, show_privacy_policy, show_rate_us,
        stats_tracker_enabled, target_age, target_gender, tracker_enabled, tracker_link, unlock_all_video_ad_count,
        app_key, flurry_app_key, flurry_id, ga_id, ga_track_amount, global_ga_id, push_notifications,
        override_privacy_comp, override_data_settings, override_age_settings, rewarded_ads_enabled,
        interstitial_ads_enabled, subscription_data_url, subscription_test_data_url, subscription_data_url_v2,
        subscription_test_data_url_v2, ad_requests_tracker_enabled, singular_api_key, singular_api_secret,
        soomla_app_key, super_awesome_skipable_ads, fb_app_id, fb_client_token, app_version_live, update_image_live,
        ad_reward_time, sk_ad_network_controller_type, sk_ad_network_controller_measurement_period,
        unscaled_delta_time_cap, iron_source_analytics_app_key, mintegral_api_key, mintegral_interstitial_placement_id,
        mintegral_rewarded_placement_id, quill_pulse_config_endpoint, ga_disabled, ga_disabled_countries,
        ump_enabled_countries, sfbx_app_key, allow_webview_navigation)
};

} // namespace quillora
