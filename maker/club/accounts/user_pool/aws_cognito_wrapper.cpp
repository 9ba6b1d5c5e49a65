#include "maker/club/accounts/user_pool/aws_cognito_wrapper.hpp"

#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_config.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/cloud/request.hpp"
#include "maker/club/accounts/user_pool/cognito_manager.hpp"

namespace quillora::subscription {
namespace {

constexpr const char* SIGN_IN_FAILED = "Error: AWSCognitoWrapper - failed to sign in.";

Form SignInForm(const std::string& token) {
    Form form{{"device_id_singular", Authentication::device_id},
              {"token", token},
              {"deviceId", Authentication::device_id},
              {"country", Request::Country()}};
    if (const std::string& pseudoId = Account().pseudo_id(); !pseudoId.empty()) {
        form.emplace_back("anonymous_user_id", pseudoId);
    }
    return form;
}

} // namespace

engine::Routine AWSCognitoWrapper::SignInAsync(std::string token, std::string email,
                                               std::function<void(bool)> callback) {
    co_await Request::WaitForDeviceId();
    auto post = Request::Post(AuthenticationConfig::Current().email_pass_sign_in_url, SignInForm(token));
    const RequestReply reply = co_await post;
    const std::optional<UserData> data = reply.As<UserData>();
    if (data) {
        Authentication::SetAccessToken(token);
        Authentication::SignedInSuccessfullyCallback("AWSCognitoWrapper - signed in successfully.", data, email);
    } else {
        Authentication::SignedInFailedCallback(AuthenticationProviders::EMAIL_PASS, SIGN_IN_FAILED);
    }
    engine::CallOnce(callback, data.has_value());
}

void AWSCognitoWrapper::Login(Text username, Text password, std::function<void(bool)> callback) {
    RequestToken(username, password, [username, callback = std::move(callback)](Text token, Text error) mutable {
        AWSCognitoWrapper::token = token;
        if (token.empty()) {
            engine::CallOnce(callback, false);
            Authentication::SignedInFailedCallback(AuthenticationProviders::EMAIL_PASS, error);
        } else {
            engine::StartAsync(SignInAsync(token, username, std::move(callback)));
        }
    });
}

void AWSCognitoWrapper::RequestToken(Text username, Text password, std::function<void(Text, Text)> callback) {
    cognito::CognitoManager::InitiateAuth(
        username, password,
        [callback = std::move(callback)](const cognito::Response<cognito::LoginResponse>& response) {
            if (response.Successfull()) {
                callback(response.Data().value_or(cognito::LoginResponse{}).AccessToken(), "");
            } else {
                callback("", response.error);
            }
        });
}

const std::string& AWSCognitoWrapper::Token() {
    return token;
}

bool AWSCognitoWrapper::IsOutage(std::string_view message) {
    return message == SIGN_IN_FAILED || message == cognito::ErrorCodes::UnreadableReplyException;
}

} // namespace quillora::subscription
