#pragma once

#include "engine/scene/component.hpp"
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

    void OnCreate() override;
};

} // namespace quillora::subscription
