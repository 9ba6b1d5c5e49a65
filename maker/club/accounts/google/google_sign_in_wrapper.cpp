/*
 * Turns a Google account choice into a signed-in user by way of coroutines. Init has to configure
 * the SDK first; until then no token can be had, and a sign-in or token request takes its failure
 * path. AcquireToken is the shared part: it exchanges the SDK's code for an access token, which it
 * both stores in Authentication and returns. RunSignIn then trades that token for the account's
 * data, while DeliverToken only hands it to a callback. The routines are started on the component
 * that OnCreate registers, so it has to exist before SignIn or RequestToken is called.
 */
#include "maker/club/accounts/google/google_sign_in_wrapper.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_config.hpp"
#include "maker/club/accounts/cloud/request.hpp"
#include "maker/club/accounts/google/google_sign_in_sdk.hpp"

namespace quillora::subscription {
namespace {

using Token = std::optional<std::string>;

Form TokenExchangeForm(const std::string& code) {
    return {{"code", code},
            {"project_id", AuthenticationConfig::Current().google_api_project_id},
            {"deviceId", Authentication::device_id}};
}

// The same device id goes out under two keys. An unknown country does not hold up the sign-in,
// since it is sent as "XX".
Form SignInForm(const std::string& token) {
    return {{"device_id_singular", Authentication::device_id},
            {"token", token},
            {"project_id", AuthenticationConfig::Current().google_api_project_id},
            {"deviceId", Authentication::device_id},
            {"country", Request::Country()}};
}

} // namespace

engine::Task<Token> GoogleSignInWrapper::AcquireToken() {
    if (!initialized) {
        co_return std::nullopt;
    }
    engine::Future<GoogleSignInResult> choice;
    IGoogleSignInSdk::installed->SignIn(choice.Setter());
    const GoogleSignInResult user = co_await choice;
    // A failed choice and a cancelled one both end here, before any request is sent.
    if (!user.authCode) {
        engine::Log::Error("GoogleSignInWrapper::Login: {}", user.error);
        co_return std::nullopt;
    }
    auto exchange = Request::Post(AuthenticationConfig::Current().google_api_refresh_access_token_url,
                                  TokenExchangeForm(*user.authCode));
    const RequestReply reply = co_await exchange;
    if (!reply.success) {
        co_return std::nullopt;
    }
    // The token is stored for RequestToken as well as for a sign-in, because both go through here.
    Authentication::SetAccessToken(reply.text);
    co_return reply.text;
}

engine::Routine GoogleSignInWrapper::DeliverToken(std::function<void(const Token&)> callback) {
    const Token token = co_await AcquireToken();
    callback(token);
}

engine::Routine GoogleSignInWrapper::RunSignIn() {
    const Token token = co_await AcquireToken();
    if (!token) {
        Authentication::SignedInFailedCallback(AuthenticationProviders::GOOGLE,
                                               "Error: GoogleSignInWrapper - failed to acquire access token.");
        co_return;
    }
    // The form reads the device id while it is being built, so the wait has to come before
    // SignInForm.
    co_await Request::WaitForDeviceId();
    auto post = Request::Post(AuthenticationConfig::Current().google_api_sign_in_url, SignInForm(*token));
    const RequestReply reply = co_await post;
    // As gives none after a failed exchange or for an unreadable text, so this one test covers
    // those cases and a status without "OK". A longer status that contains "OK" passes too.
    if (const auto data = reply.As<UserData>(); data && engine::Contains(data->status, "OK")) {
        Authentication::SignedInSuccessfullyCallback("GoogleSignInWrapper - signed in successfully.", data);
    } else {
        Authentication::SignedInFailedCallback(AuthenticationProviders::GOOGLE,
                                               "Error: GoogleSignInWrapper - failed to sign in.");
    }
}

void GoogleSignInWrapper::Init() {
    // Without an installed SDK the flag stays false, and that flag keeps AcquireToken and SignOut
    // from using the null pointer.
    if (IGoogleSignInSdk::installed) {
        configuration =
            GoogleSignInConfiguration{.webClientId = AuthenticationConfig::Current().google_api_web_client_id,
                                      .requestEmail = true,
                                      .requestIdToken = true,
                                      .requestAuthCode = true};
        IGoogleSignInSdk::installed->Configure(*configuration);
        initialized = true;
    }
}

void GoogleSignInWrapper::SignIn(bool /*sign_in_silently*/) {
    engine::StartAsync(*instance, RunSignIn());
}

void GoogleSignInWrapper::SignOut() {
    if (!initialized) {
        Authentication::SignedOutFailedCallback("Error: GoogleSignInWrapper - is not initialized.");
        return;
    }
    IGoogleSignInSdk::installed->SignOut();
    Authentication::SignedOutSuccessfullyCallback("GoogleSignInWrapper - signed out successfully.");
}

void GoogleSignInWrapper::RequestToken(std::function<void(const Token&)> callback) {
    engine::StartAsync(*instance, DeliverToken(std::move(callback)));
}

void GoogleSignInWrapper::OnCreate() {
    BecomeSoleInstance(instance, *this);
}

} // namespace quillora::subscription
