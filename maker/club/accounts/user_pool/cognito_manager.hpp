#pragma once

#include <functional>

#include "maker/club/accounts/user_pool/response.hpp"

namespace quillora::subscription::cognito {

/// The actions of the user pool that holds the e-mail accounts. The app never talks to that service itself: each
/// action is posted to the maker's proxy. An account's user name is its address.
class CognitoManager {
public:
    using Text = const std::string&;
    using Callback = std::function<void(const Response&)>;

    static void InitiateAuth(Text email, Text password, Callback callback);
    static void SignUp(Text email, Text password, bool promotions, bool newsletter, Callback callback);
    static void ResendConfirmationCode(Text email, Callback callback);
    static void ForgotPassword(Text email, Callback callback);
    static void ConfirmForgotPassword(Text email, Text password, Text code, Callback callback);
    static void ChangePassword(Text accessToken, Text oldPassword, Text newPassword, Callback callback);
};

} // namespace quillora::subscription::cognito
