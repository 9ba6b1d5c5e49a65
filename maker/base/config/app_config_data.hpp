#pragma once

#include "maker/base/config/app_config_settings.hpp"

namespace quillora {

struct AppConfigInfo {
    std::string bundle_id;
    std::string title;
    std::string updated;
    std::string updated_readable;
    std::string production_app_id;
    std::string app_id;
    std::string app_version;
    std::string platform;
    std::string country;

    ENGINE_RECORD(bundle_id, title, updated, updated_readable, production_app_id, app_id, app_version, platform,
                  country)
};

struct AppConfigAd {
    int campaign_id = 0;
    int ad_id = 0;
    int ad_network_id = 0;
    int fill_rate = 0;
    int priority = 0;
    bool enabled = false;
    std::string key;
    /// Used in place of `key` for players over the kids' protection age.
    std::string key_no_comp;
    std::string type;

    ENGINE_RECORD(campaign_id, ad_id, ad_network_id, fill_rate, priority, enabled, key, key_no_comp, type)
};

struct AppConfigLocation {
    std::string keyword;
    int location_id = 0;
    /// The configuration may leave an entry empty; such an entry is no ad.
    std::vector<std::optional<AppConfigAd>> ad;

    ENGINE_RECORD(keyword, location_id, ad)
};

struct AppConfigAdNetworkSettings {
    bool enabled = false;
    std::string key1;
    std::string key2;
    std::string key3;
    std::string key1_no_comp;
    std::string key2_no_comp;
    std::string key3_no_comp;
    int test_mode = 0;
    bool allow_no_comp = false;
    // Failed loads that a unit may have in one run; -1 for any number.
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    int max_in_game_attempts = -1;

    ENGINE_RECORD(enabled, key1, key2, key3, key1_no_comp, key2_no_comp, key3_no_comp, test_mode, allow_no_comp,
                  max_interstitial_attempts, max_interstitial_video_attempts, max_rewarded_video_attempts,
                  max_panel_attempts, max_banner_attempts, max_in_game_attempts)
};

struct AppConfigAdNetwork {
    int ad_network_id = 0;
    std::string keyword;
    std::string title;
    std::optional<AppConfigAdNetworkSettings> settings;

    ENGINE_RECORD(ad_network_id, keyword, title, settings)

    /// An entry without settings counts as enabled, with the defaults.
    AppConfigAdNetworkSettings SettingsOrDefault() const {
        AppConfigAdNetworkSettings defaults;
        defaults.enabled = true;
        return settings.value_or(defaults);
    }
};

/// The whole configuration document.
struct AppConfigData {
    AppConfigInfo info;
    std::vector<AppConfigLocation> ads;
    AppConfigSettings settings;
    std::vector<AppConfigAdNetwork> ad_networks;

    ENGINE_RECORD(info, ads, settings, ad_networks)
};

} // namespace quillora
