#include "maker/club/accounts/cloud/request.hpp"

#include "engine/net/http.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/club/accounts/authentication.hpp"

namespace quillora::subscription {
namespace {

bool CarriesSecret(const Form& form) {
    return std::ranges::any_of(form, [](const auto& field) {
        return field.first == "payload" || field.first == "token" || field.first == "code";
    });
}

bool IsCountryKnown() {
    return AppConfig::info && !AppConfig::info->country.empty();
}

engine::Routine WaitPatiently(bool (*isKnown)()) {
    const double deadline = engine::Time::RealNow() + Request::TIMEOUT;
    while (!isKnown() && engine::Time::RealNow() < deadline) {
        co_await engine::NextFrame();
    }
}

} // namespace

void Request::Post(const std::string& url, const Form& form, std::function<void(const RequestReply&)> callback) {
    if (url.empty()) {
        callback({});
        return;
    }
    // Every form carries the device's ids, and most carry a token or a password.
    if (!engine::IsHttpsOrLoopback(url)) {
        engine::Log::Error("An account request to {} is refused: the address is neither https nor on this machine.",
                           url);
        callback({});
        return;
    }
    // An error page may repeat what it was sent.
    const bool isReplySecret = CarriesSecret(form);
    // A redirect could hand the form to another host.
    engine::Http::Send({.url = url, .form = form, .timeout = TIMEOUT, .followsRedirects = false},
                       [url, isReplySecret, callback = std::move(callback)](const engine::HttpResponse& response) {
                           // A redirect that is not followed has not reached the function.
                           const bool success = response.Ok() && response.status / 100 == 2;
                           if (!success) {
                               engine::Log::Warning("Request.Post error:\n{}\n{}", url,
                                                    isReplySecret ? fmt::format("Status {}", response.status)
                                                                  : response.body);
                           }
                           callback({success, response.body});
                       });
}

engine::Future<RequestReply> Request::Post(const std::string& url, const Form& form) {
    engine::Future<RequestReply> reply;
    Post(url, form, reply.Setter());
    return reply;
}

engine::Routine Request::WaitForDeviceId() {
    return WaitPatiently([] { return !Authentication::device_id.empty(); });
}

engine::Routine Request::WaitForCountry() {
    return WaitPatiently(IsCountryKnown);
}

std::string Request::Country() {
    return IsCountryKnown() ? AppConfig::info->country : "XX";
}

} // namespace quillora::subscription
