#include "maker/club/accounts/user_pool/cognito_manager.hpp"

#include "maker/club/accounts/authentication_config.hpp"
#include "maker/club/accounts/cloud/json_builder.hpp"
#include "maker/club/accounts/cloud/request.hpp"

namespace quillora::subscription::cognito {
namespace {

constexpr int SERVER_ERROR = 500;

/// The proxy's own status plays no part: it may pass on the service's.
Response Read(const std::string& text) {
    if (const auto response = engine::ParseRecord<Response>(text); response && response->status != 0) {
        return *response;
    }
    // A reply that broke off may hold a token, so its text stays out of the log.
    engine::Log::Error("Exception: the user pool's reply of {} bytes cannot be read.", text.size());
    return {.status = SERVER_ERROR, .error = std::string(ErrorCodes::UnreadableReplyException)};
}

void PostRequest(const char* service, const JSONBuilder& payload, CognitoManager::Callback callback,
                 const Form& extraFields = {}) {
    Form form{{"service", service}, {"payload", payload.Build()}};
    form.insert(form.end(), extraFields.begin(), extraFields.end());
    Request::Post(AuthenticationConfig::Current().db_connector_aws_authentication, form,
                  [callback = std::move(callback)](const RequestReply& reply) { callback(Read(reply.text)); });
}

} // namespace

void CognitoManager::InitiateAuth(Text email, Text password, Callback callback) {
    PostRequest("InitiateAuth",
                JSONBuilder()
                    .AddKeyValue("AuthFlow", "USER_PASSWORD_AUTH")
                    .AddKeyObject("AuthParameters", {{"USERNAME", email}, {"PASSWORD", password}}),
                std::move(callback));
}

void CognitoManager::SignUp(Text email, Text password, bool promotions, bool newsletter, Callback callback) {
    PostRequest("SignUp", JSONBuilder().AddKeyValue("Password", password).AddKeyValue("Username", email),
                std::move(callback),
                {{"promotions", Request::Flag(promotions)}, {"newsletter", Request::Flag(newsletter)}});
}

void CognitoManager::ResendConfirmationCode(Text email, Callback callback) {
    PostRequest("ResendConfirmationCode", JSONBuilder().AddKeyValue("Username", email), std::move(callback));
}

void CognitoManager::ForgotPassword(Text email, Callback callback) {
    PostRequest("ForgotPassword", JSONBuilder().AddKeyValue("Username", email), std::move(callback));
}

void CognitoManager::ConfirmForgotPassword(Text email, Text password, Text code, Callback callback) {
    PostRequest("ConfirmForgotPassword",
                JSONBuilder()
                    .AddKeyValue("Password", password)
                    .AddKeyValue("Username", email)
                    .AddKeyValue("ConfirmationCode", code),
                std::move(callback));
}

void CognitoManager::ChangePassword(Text accessToken, Text oldPassword, Text newPassword, Callback callback) {
    PostRequest("ChangePassword",
                JSONBuilder()
                    .AddKeyValue("AccessToken", accessToken)
                    .AddKeyValue("PreviousPassword", oldPassword)
                    .AddKeyValue("ProposedPassword", newPassword),
                std::move(callback));
}

} // namespace quillora::subscription::cognito
