#include "maker/club/accounts/user_pool/cognito_manager.hpp"

#include "maker/club/accounts/authentication_config.hpp"

namespace quillora::subscription::cognito {
void CognitoManager::LogUnreadable(std::size_t size) {
    // A reply that broke off may hold a token, so its text stays out of the log.
    engine::Log::Error("Exception: the user pool's reply of {} bytes cannot be read.", size);
}

void CognitoManager::Post(const char* service, const JSONBuilder& payload, const Form& extraFields,
                          std::function<void(const std::string&)> onText) {
    Form form{{"service", service}, {"payload", payload.Build()}};
    form.insert(form.end(), extraFields.begin(), extraFields.end());
    // The proxy's own status plays no part: it may pass on the service's.
    Request::Post<std::string>(AuthenticationConfig::Current().db_connector_aws_authentication, form,
                               [onText = std::move(onText)](const std::string& text) { onText(text); });
}

void CognitoManager::InitiateAuth(Text email, Text password, Callback<LoginResponse> callback) {
    PostRequest<LoginResponse>("InitiateAuth",
                               JSONBuilder()
                                   .AddKeyValue("AuthFlow", "USER_PASSWORD_AUTH")
                                   .AddKeyObject("AuthParameters", {{"USERNAME", email}, {"PASSWORD", password}}),
                               std::move(callback));
}

void CognitoManager::SignUp(Text email, Text password, bool promotions, bool newsletter,
                            Callback<SignUpResponse> callback) {
    PostRequest<SignUpResponse>(
        "SignUp", JSONBuilder().AddKeyValue("Password", password).AddKeyValue("Username", email), std::move(callback),
        {{"promotions", Request::Flag(promotions)}, {"newsletter", Request::Flag(newsletter)}});
}

void CognitoManager::ResendConfirmationCode(Text email, Callback<bool> callback) {
    PostRequest<bool>("ResendConfirmationCode", JSONBuilder().AddKeyValue("Username", email), std::move(callback));
}

void CognitoManager::ForgotPassword(Text email, Callback<bool> callback) {
    PostRequest<bool>("ForgotPassword", JSONBuilder().AddKeyValue("Username", email), std::move(callback));
}

void CognitoManager::ConfirmForgotPassword(Text email, Text password, Text code, Callback<bool> callback) {
    PostRequest<bool>("ConfirmForgotPassword",
                      JSONBuilder()
                          .AddKeyValue("Password", password)
                          .AddKeyValue("Username", email)
                          .AddKeyValue("ConfirmationCode", code),
                      std::move(callback));
}

void CognitoManager::ChangePassword(Text accessToken, Text oldPassword, Text newPassword, Callback<bool> callback) {
    PostRequest<bool>("ChangePassword",
                      JSONBuilder()
                          .AddKeyValue("AccessToken", accessToken)
                          .AddKeyValue("PreviousPassword", oldPassword)
                          .AddKeyValue("ProposedPassword", newPassword),
                      std::move(callback));
}

} // namespace quillora::subscription::cognito
