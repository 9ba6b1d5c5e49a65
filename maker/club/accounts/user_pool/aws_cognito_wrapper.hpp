#pragma once

#include <functional>
#include <string>

#include "engine/time/routine.hpp"

namespace quillora::subscription {

/// Signs in with an address and a password: the user pool gives a token, and a cloud function the account for it. It
/// reports to `Authentication`.
class AWSCognitoWrapper {
public:
    using Text = const std::string&;

    static void Login(Text username, Text password, std::function<void(bool success)> callback = {});
    /// Only proves the password. The token is empty if that failed.
    static void RequestToken(Text username, Text password, std::function<void(Text token, Text error)> callback);
    /// Of the last sign-in.
    static Text Token();
    /// Whether the message of a failed sign-in blames a server, and not what the user typed.
    static bool IsOutage(std::string_view message);

private:
    /// Signs in with the user pool's token at the maker's function.
    static engine::Routine SignInAsync(std::string token, std::string email, std::function<void(bool)> callback);

    /// The access token of the last sign-in attempt; empty when it failed.
    static inline std::string token;
};

} // namespace quillora::subscription
