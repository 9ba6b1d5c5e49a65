#include "maker/club/accounts/cloud/database_connector.hpp"

#include "maker/base/config/app_config.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_config.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/cloud/currently_running_requests_list.hpp"

namespace quillora::subscription {
namespace {

using Callback = std::function<void(const RequestReply&)>;

constinit engine::Ref<DatabaseConnector> instance;

CurrentlyRunningRequestsList& CurrentRequests() {
    static CurrentlyRunningRequestsList requests;
    return requests;
}

const AuthenticationConfig& Config() {
    return AuthenticationConfig::Current();
}

void AddAuthenticationParams(Form& form) {
    form.insert(form.end(),
                {{"device_id_singular", Authentication::device_id},
                 {"deviceId", Authentication::device_id},
                 {"auth_provider", std::to_string(static_cast<int>(Authentication::authentication_provider))},
                 {"country", Request::Country()},
                 {"platform", AppConfig::platform_name}});
    if (Authentication::authentication_provider != AuthenticationProviders::LOCAL_GOOGLE_PLAY) {
        return;
    }
    const std::string publicKey = AppConfig::settings ? AppConfig::settings->app_key : "";
    const std::string& pseudoId = Account().pseudo_id.Value();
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

engine::Routine Send(std::string url, Form form, Callback callback) {
    while (CurrentRequests().Contains(url)) {
        co_await engine::NextFrame();
    }
    CurrentRequests().Add(url);
    co_await Request::WaitForCountry();
    co_await Request::WaitForDeviceId();
    AddAuthenticationParams(form);
    Request::Post(url, form, [url, callback](const RequestReply& reply) {
        CurrentRequests().Remove(url);
        callback(reply);
    });
}

void PostRequest(const std::string& url, Form form, Callback callback) {
    if (url.empty() || !instance) {
        callback({});
    } else {
        engine::StartAsync(*instance, Send(url, std::move(form), std::move(callback)));
    }
}

Callback SuccessTo(DatabaseConnector::Done done) {
    return [done = std::move(done)](const RequestReply& reply) {
        if (done) {
            done(reply.success);
        }
    };
}

} // namespace

void DatabaseConnector::SignInSilently(std::function<void(const std::optional<SilentSignInData>&)> callback) {
    PostRequest(Config().db_connector_silent_sign_in, {}, [callback = std::move(callback)](const RequestReply& reply) {
        callback(reply.As<SilentSignInData>());
    });
}

void DatabaseConnector::SetEmailConsent(bool promotions, bool newsletter, Done callback) {
    PostRequest(Config().set_contact_by_email_consent,
                {{"promotions", Request::Flag(promotions)}, {"newsletter", Request::Flag(newsletter)}},
                SuccessTo(std::move(callback)));
}

void DatabaseConnector::AddFeedbackEmail(const std::string& email, Done callback) {
    PostRequest(Config().db_connector_add_feedback_email, {{"emailToAdd", email}}, SuccessTo(std::move(callback)));
}

void DatabaseConnector::DeleteGoogleAccount(const std::string& token, Done callback) {
    PostRequest(Config().google_delete_account_url, {{"token", token}, {"project_id", Config().google_api_project_id}},
                SuccessTo(std::move(callback)));
}

void DatabaseConnector::DeleteEmailPassAccount(const std::string& token, Done callback) {
    PostRequest(Config().email_pass_delete_account_url, {{"token", token}}, SuccessTo(std::move(callback)));
}

bool DatabaseConnector::SilentSignInRunning() {
    return CurrentRequests().Contains(Config().db_connector_silent_sign_in);
}

engine::Event<bool>& DatabaseConnector::OnSilentSignInRunningValueChanged() {
    return CurrentRequests().RunningChanged(Config().db_connector_silent_sign_in);
}

void DatabaseConnector::OnCreate() {
    BecomeSoleInstance(instance, *this);
}

} // namespace quillora::subscription
