#pragma once

#include "maker/club/localization/subscription_localization_manager.hpp"

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/record.hpp"

namespace quillora::subscription {

struct MediaFiles {
    /// The address of the games tab's archive.
    std::string app_assets;

    ENGINE_RECORD(app_assets)
};

/// This app's club switches.
struct AppInfo {
    bool active = false;
    bool android = false;
    /// Rewarded ads are allowed.
    bool rew = false;
    bool interstitial = false;
    bool promo_panel = false;
    bool asset_loading_disabled = false;
    /// The bundle id that this record was written for.
    std::string bundle;
    std::string google_api_web_client_id;
    std::string google_api_account;
    std::string google_api_project_id;

    ENGINE_RECORD(active, android, rew, interstitial, promo_panel, asset_loading_disabled, bundle,
                  google_api_web_client_id, google_api_account, google_api_project_id)
};

struct SubscriptionSettings {
    std::string install_tracker_link;
    bool game_details_view_large_screenshots_enabled = false;
    bool quilljam_enabled = false;
    bool show_current_game_in_games_tab = false;

    ENGINE_RECORD(install_tracker_link, game_details_view_large_screenshots_enabled, quilljam_enabled,
                  show_current_game_in_games_tab)
};

struct FirebaseEndpoints {
    std::string refresh_google_token;
    std::string sign_in_with_google;
    std::string delete_google_user;
    std::string sign_in_with_email_pass;
    std::string delete_email_pass_user;
    std::string silent_sign_in;
    std::string add_feedback_email;
    std::string aws_authentication;
    std::string set_contact_by_email_consent;

    ENGINE_RECORD(refresh_google_token, sign_in_with_google, delete_google_user, sign_in_with_email_pass,
                  delete_email_pass_user, silent_sign_in, add_feedback_email, aws_authentication,
                  set_contact_by_email_consent)
};

/// Where a document came from. Between equal versions the later origin wins.
enum class SubscriptionDataType { Embedded, Cached, Downloaded };

/// The club's configuration document.
struct SubscriptionData {
    /// Two to four numbers joined by dots, or empty.
    std::string version;
    MediaFiles media_files;
    std::optional<AppInfo> app_info;
    /// An object with a text for each key, or null.
    std::optional<Translations> translations;
    FirebaseEndpoints firebase_endpoints;
    SubscriptionSettings settings;
    /// The club tab's banners.
    engine::Json quillclub_main_page;
    /// The generator of screenshot links.
    std::string R2_url_endpoint;
    std::vector<std::string> screenshot_files;

    ENGINE_RECORD(version, media_files, app_info, translations, firebase_endpoints, settings, quillclub_main_page,
                  R2_url_endpoint, screenshot_files)

    SubscriptionDataType DataType = SubscriptionDataType::Embedded;
    /// `version` as numbers, which compare as versions do.
    std::vector<int> versionNumbers;

    /// None, with a warning, for a text that is no such document or has a malformed version.
    static std::optional<SubscriptionData> Parse(std::string_view text, SubscriptionDataType origin);
};

} // namespace quillora::subscription
