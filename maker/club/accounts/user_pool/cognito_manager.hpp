#pragma once

#include <functional>

#include "maker/club/accounts/cloud/json_builder.hpp"
#include "maker/club/accounts/cloud/request.hpp"
#include "maker/club/accounts/user_pool/response.hpp"

namespace quillora::subscription::cognito {

/// The actions of the user pool that holds the e-mail accounts. The app never talks to that service itself: each
/// action is posted to the maker's proxy. An account's user name is its address.
class CognitoManager {
public:
    using Text = const std::string&;
    template <class T>
    using Callback = std::function<void(const Response<T>&)>;

    static void InitiateAuth(Text email, Text password, Callback<LoginResponse> callback);
    static void SignUp(Text email, Text password, bool promotions, bool newsletter, Callback<SignUpResponse> callback);
    static void ResendConfirmationCode(Text email, Callback<bool> callback);
    static void ForgotPassword(Text email, Callback<bool> callback);
    static void ConfirmForgotPassword(Text email, Text password, Text code, Callback<bool> callback);
    static void ChangePassword(Text accessToken, Text oldPassword, Text newPassword, Callback<bool> callback);

private:
    /// Posts one action to the proxy, which answers with a reply record whatever its own status.
    template <class T>
    static void PostRequest(const char* service, const JSONBuilder& payload, Callback<T> callback,
                            const Form& extraFields = {}) {
        Post(service, payload, extraFields,
             [callback = std::move(callback)](const std::string& text) { callback(Read<T>(text)); });
    }

    static void Post(const char* service, const JSONBuilder& payload, const Form& extraFields,
                     std::function<void(const std::string&)> onText);
    /// A reply that cannot be read becomes a server error.
    template <class T>
    static Response<T> Read(const std::string& text) {
        if (const auto response = engine::ParseRecord<Response<T>>(text); response && response->status != 0) {
            return *response;
        }
        LogUnreadable(text.size());
        return {.status = SERVER_ERROR, .error = std::string(ErrorCodes::UnreadableReplyException)};
    }
    static void LogUnreadable(std::size_t size);

    static constexpr int SERVER_ERROR = 500;
};

} // namespace quillora::subscription::cognito
