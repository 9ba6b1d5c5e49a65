#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/time/routine.hpp"
#include "maker/club/accounts/google/google_sign_in_sdk.hpp"

namespace quillora::subscription {

/// Signs in with a Google account: the SDK gives a code, one cloud function a token for it, and another the account.
/// It reports to `Authentication`. One persistent component runs its routines.
class GoogleSignInWrapper final : public engine::Component {
public:
    static void Init();
    /// Always lets the user choose an account: the SDK is never asked to sign in silently.
    static void SignIn(bool sign_in_silently = false);
    static void SignOut();
    /// Lets the user pick an account again. The callback gets none if any step fails.
    static void RequestToken(std::function<void(const std::optional<std::string>& token)> callback);

    void OnCreate() override;

private:
    static inline engine::Ref<GoogleSignInWrapper> instance;
    /// What `Init` gives the SDK; none before.
    static inline std::optional<GoogleSignInConfiguration> configuration;
    static inline bool initialized = false;

    /// A fresh token for the account that the user picks; none if any step fails.
    static engine::Task<std::optional<std::string>> AcquireToken();
    static engine::Routine DeliverToken(std::function<void(const std::optional<std::string>&)> callback);
    static engine::Routine RunSignIn();
};

} // namespace quillora::subscription
