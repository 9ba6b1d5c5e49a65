#pragma once

#include <string>

namespace quillora::subscription {

struct AppInfo;
struct FirebaseEndpoints;

/// The addresses of the cloud functions and the Google project. Every applied club configuration replaces them all.
struct AuthenticationConfig {
    std::string db_connector_silent_sign_in;
    std::string set_contact_by_email_consent;
    std::string db_connector_add_feedback_email;
    std::string google_delete_account_url;
    std::string email_pass_delete_account_url;
    std::string email_pass_sign_in_url;
    std::string db_connector_aws_authentication;
    std::string google_api_sign_in_url;
    std::string google_api_refresh_access_token_url;
    std::string google_api_project_id = "quillora-2";
    std::string google_api_web_client_id;
    std::string google_api_account;

    static AuthenticationConfig& Current();
    void Adopt(const FirebaseEndpoints& endpoints, const AppInfo& info);
};

} // namespace quillora::subscription
