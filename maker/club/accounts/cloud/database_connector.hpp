#pragma once

#include "engine/scene/component.hpp"
#include "maker/club/accounts/cloud/currently_running_requests_list.hpp"
#include "maker/club/accounts/cloud/request.hpp"
#include "maker/club/accounts/cloud/user_data.hpp"

namespace quillora::subscription {

/// Sends the operations of the account, one at a time for each address, each with the fields that identify the device
/// and the user. One persistent component runs them; every callback is called once.
class DatabaseConnector final : public engine::Component {
public:
    /// Told whether the exchange succeeded, whatever the reply says.
    using Done = std::function<void(bool success)>;

    static void SignInSilently(std::function<void(const std::optional<SilentSignInData>&)> callback);
    static void SetEmailConsent(bool promotions, bool newsletter, Done callback = {});
    static void AddFeedbackEmail(const std::string& email, Done callback);
    // Both want a fresh token.
    static void DeleteGoogleAccount(const std::string& token, Done callback);
    static void DeleteEmailPassAccount(const std::string& token, Done callback);

    static bool SilentSignInRunning();
    static engine::Event<bool>& OnSilentSignInRunningValueChanged();

    /// One POST at a time to each address, with the fields that every request carries when `addAuthParams` is set.
    /// `T` is the success of the exchange, or the reply read as an optional record.
    template <class T>
    static void PostRequest(const std::string& url, Form form, std::function<void(T)> callback, bool addAuthParams) {
        PostReply(url, std::move(form), addAuthParams,
                  [callback = std::move(callback)](const RequestReply& reply) { callback(Request::As<T>(reply)); });
    }

    void OnCreate() override;

    /// The connector that runs every request.
    static inline engine::Ref<DatabaseConnector> instance;
    /// The addresses in flight, for the whole process.
    static inline CurrentlyRunningRequestsList currentRequests;

private:
    /// Adds the fields that identify the device and the user, once the country and the device id are known.
    static engine::Routine AddAuthenticationParams(Form& form);
    static engine::Routine Send(std::string url, Form form, bool addAuthParams,
                                std::function<void(const RequestReply&)> callback);
    static void PostReply(const std::string& url, Form form, bool addAuthParams,
                          std::function<void(const RequestReply&)> callback);
};

} // namespace quillora::subscription
