#include "maker/club/accounts/authentication_config.hpp"

#include "maker/club/config/club_settings.hpp"
#include "maker/club/config/subscription_data.hpp"

namespace quillora::subscription {

AuthenticationConfig& AuthenticationConfig::Current() {
    const std::string& host = ClubSettings::Current().functions_url;
    static AuthenticationConfig config{.db_connector_silent_sign_in = host + "/silentSignIn",
                                       .set_contact_by_email_consent = host + "/setContactByEmailConsent",
                                       .db_connector_add_feedback_email = host + "/addFeedbackEmail",
                                       .google_delete_account_url = host + "/deleteGoogleUser",
                                       .email_pass_sign_in_url = host + "/signInWithEmailPass",
                                       .db_connector_aws_authentication = host + "/awsAuthentication",
                                       .google_api_sign_in_url = host + "/signInWithGoogle",
                                       .google_api_refresh_access_token_url = host + "/refreshGoogleToken"};
    return config;
}

void AuthenticationConfig::Adopt(const FirebaseEndpoints& endpoints, const AppInfo& info) {
    *this = {.db_connector_silent_sign_in = endpoints.silent_sign_in,
             .set_contact_by_email_consent = endpoints.set_contact_by_email_consent,
             .db_connector_add_feedback_email = endpoints.add_feedback_email,
             .google_delete_account_url = endpoints.delete_google_user,
             .email_pass_delete_account_url = endpoints.delete_email_pass_user,
             .email_pass_sign_in_url = endpoints.sign_in_with_email_pass,
             .db_connector_aws_authentication = endpoints.aws_authentication,
             .google_api_sign_in_url = endpoints.sign_in_with_google,
             .google_api_refresh_access_token_url = endpoints.refresh_google_token,
             .google_api_project_id = info.google_api_project_id,
             .google_api_web_client_id = info.google_api_web_client_id,
             .google_api_account = info.google_api_account};
}

} // namespace quillora::subscription
