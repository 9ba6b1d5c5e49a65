#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quillora::subscription {

struct GoogleSignInConfiguration {
    std::string webClientId;
    bool useGameSignIn = false;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestAuthCode = false;
};

struct GoogleSignInResult {
    /// The chosen account's server authorisation code; none if the choice failed or was cancelled.
    std::optional<std::string> authCode;
    std::string error;
};

/// What the club calls of the outside sign-in SDK.
class IGoogleSignInSdk {
public:
    /// Set by the app before the first scene; none in a build without that SDK.
    static inline IGoogleSignInSdk* installed = nullptr;

    virtual ~IGoogleSignInSdk() = default;

    virtual void Configure(const GoogleSignInConfiguration& configuration) = 0;
    /// Lets the user pick an account, and answers once.
    virtual void SignIn(std::function<void(GoogleSignInResult)> onDone) = 0;
    virtual void SignOut() = 0;
};

} // namespace quillora::subscription
