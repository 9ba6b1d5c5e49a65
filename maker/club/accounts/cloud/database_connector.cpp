#include "maker/club/accounts/cloud/database_connector.hpp"

#include "maker/base/config/app_config.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_config.hpp"
#include "maker/club/accounts/authentication_data.hpp"

namespace quillora::subscription {
namespace {

using Callback = std::function<void(const RequestReply&)>;

const AuthenticationConfig& Config() {
    return AuthenticationConfig::Current();
}

/// A connector operation's callback may be empty.
std::function<void(bool)> SuccessTo(DatabaseConnector::Done done) {
    return [done = std::move(done)](bool success) {
        if (done) {
            done(success);
        }
    };
}

} // namespace

engine::Routine DatabaseConnector::AddAuthenticationParams(Form& form) {
    co_await Request::WaitForCountry();
    co_await Request::WaitForDeviceId();
    form.insert(form.end(),
                {{"device_id_singular", Authentication::device_id},
                 {"deviceId", Authentication::device_id},
                 {"auth_provider", std::to_string(static_cast<int>(Authentication::authentication_provider))},
                 {"country", Request::Country()},
                 {"platform", AppConfig::platform_name}});
    if (Authentication::authentication_provider != AuthenticationProviders::LOCAL_GOOGLE_PLAY) {
        co_return;
    }
    const std::string publicKey = AppConfig::settings ? AppConfig::settings->app_key : "";
    const std::string& pseudoId = Account().pseudo_id();
    if (publicKey.empty()) {
        engine::Log::Error("Public key is null");
    }
    if (pseudoId.empty()) {
        engine::Log::Error("Pseudo id is null");
    }
    if (!publicKey.empty() && !pseudoId.empty()) {
        form.insert(form.end(), {{"publicKey", publicKey}, {"pseudoId", pseudoId}});
    }
}

engine::Routine DatabaseConnector::Send(std::string url, Form form, bool addAuthParams, Callback callback) {
    while (currentRequests.Contains(url)) {
        co_await engine::NextFrame();
    }
    currentRequests.Add(url);
    if (addAuthParams) {
        co_await AddAuthenticationParams(form);
    }
    Request::Post(url, form, [url, callback](const RequestReply& reply) {
        currentRequests.Remove(url);
        callback(reply);
    });
}

void DatabaseConnector::PostReply(const std::string& url, Form form, bool addAuthParams, Callback callback) {
    if (url.empty() || !instance) {
        callback({});
    } else {
        engine::StartAsync(*instance, Send(url, std::move(form), addAuthParams, std::move(callback)));
    }
}

void DatabaseConnector::SignInSilently(std::function<void(const std::optional<SilentSignInData>&)> callback) {
    PostRequest<std::optional<SilentSignInData>>(
        Config().db_connector_silent_sign_in, {},
        [callback = std::move(callback)](const std::optional<SilentSignInData>& data) { callback(data); }, true);
}

void DatabaseConnector::SetEmailConsent(bool promotions, bool newsletter, Done callback) {
    PostRequest<bool>(Config().set_contact_by_email_consent,
                      {{"promotions", Request::Flag(promotions)}, {"newsletter", Request::Flag(newsletter)}},
                      SuccessTo(std::move(callback)), true);
}

void DatabaseConnector::AddFeedbackEmail(const std::string& email, Done callback) {
    PostRequest<bool>(Config().db_connector_add_feedback_email, {{"emailToAdd", email}}, SuccessTo(std::move(callback)),
                      true);
}

void DatabaseConnector::DeleteGoogleAccount(const std::string& token, Done callback) {
    PostRequest<bool>(Config().google_delete_account_url,
                      {{"token", token}, {"project_id", Config().google_api_project_id}},
                      SuccessTo(std::move(callback)), true);
}

void DatabaseConnector::DeleteEmailPassAccount(const std::string& token, Done callback) {
    PostRequest<bool>(Config().email_pass_delete_account_url, {{"token", token}}, SuccessTo(std::move(callback)), true);
}

bool DatabaseConnector::SilentSignInRunning() {
    return currentRequests.Contains(Config().db_connector_silent_sign_in);
}

engine::Event<bool>& DatabaseConnector::OnSilentSignInRunningValueChanged() {
    return currentRequests.RunningChanged(Config().db_connector_silent_sign_in);
}

void DatabaseConnector::OnCreate() {
    BecomeSoleInstance(instance, *this);
}

} // namespace quillora::subscription
