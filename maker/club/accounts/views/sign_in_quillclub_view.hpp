#pragma once

#include "engine/ui/widgets/text_field.hpp"
#include "maker/club/forms/error_message.hpp"
#include "maker/club/screens/subscription_view.hpp"

namespace quillora::subscription {

/// Signs in with an address and a password, or with the platform's account.
class SignInQuillclubView final : public SubscriptionView {
public:
    /// Hands the `OnClosed` handlers on when the user switches to creating an account.
    bool InvokeEventsOnCreateAccount = false;

    static SignInQuillclubView& Open() { return Create<SignInQuillclubView>("SignInQuillclubView"); }

    SignInQuillclubView() { BuildLayout(); }

    void OnClickSignIn();
    void OnClickSignInWithThirdParty();
    void OnClickCreateAccount();
    void OnClickForgotPassword();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void BuildLayout();
    void OnSignInFailed(const std::string& message);

    /// Of the last sign-in that any such view started.
    static inline bool usingThirdParty = false;

    engine::ui::TextField* emailInput = nullptr;
    engine::ui::TextField* passwordInputField = nullptr;
    ErrorMessage* errorMessage = nullptr;
    /// As last typed.
    std::string email;
    std::string password;
};

} // namespace quillora::subscription
