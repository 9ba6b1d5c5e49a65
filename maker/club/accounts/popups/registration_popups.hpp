#pragma once

#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

/// Waits for a new address to be confirmed, and then signs in with it. The password lives only as long as the popup.
class RegistrationPopup : public SubscriptionPopup {
public:
    void SetEmailPassword(std::string address, std::string secret);
    void OnClickContinue();
    void OnClickResendCode();

protected:
    /// The keys of its texts begin with `keyPrefix`.
    RegistrationPopup(std::string_view keyPrefix, std::string_view picture);

    virtual void OnSignInFailed() {}

    std::string email;
    std::string password;

private:
    void BuildLayout(std::string_view keyPrefix, std::string_view picture);
};

/// Follows a sign-up.
class SuccessfulRegistrationPopup final : public RegistrationPopup {
public:
    static SuccessfulRegistrationPopup& Open() {
        return Create<SuccessfulRegistrationPopup>("SuccessfulRegistrationPopup");
    }

    SuccessfulRegistrationPopup();

private:
    void OnSignInFailed() override;
};

/// Follows a sign-in with an address that is not confirmed, and stays until one succeeds.
class FailedRegistrationPopup final : public RegistrationPopup {
public:
    /// Gives the one that is open, if there is one.
    static FailedRegistrationPopup& Open();

    FailedRegistrationPopup() : RegistrationPopup("signed_in_failed_popup", "club/spot_waiting") {}
};

} // namespace quillora::subscription
