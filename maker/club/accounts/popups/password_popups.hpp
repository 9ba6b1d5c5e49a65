#pragma once

#include "engine/ui/widgets/text_field.hpp"
#include "maker/club/forms/error_message.hpp"
#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

/// Has a code mailed with which the password can be reset.
class ForgotPasswordPopup final : public SubscriptionPopup {
public:
    static void Open() { Create<ForgotPasswordPopup>("ForgotPasswordPopup"); }

    ForgotPasswordPopup() { BuildLayout(); }

    void OnClickSubmit();

private:
    void BuildLayout();

    engine::ui::TextField* emailAdress = nullptr;
    ErrorMessage* errorMessage = nullptr;
};

/// Takes that code and the new password.
class ResetPasswordPopup final : public SubscriptionPopup {
public:
    static void Open(const std::string& address) { Create<ResetPasswordPopup>("ResetPasswordPopup").Email(address); }

    ResetPasswordPopup() { BuildLayout(); }

    const std::string& Email() const { return email; }
    /// Also puts the address into the description.
    void Email(const std::string& address);
    void OnClickResetPassword();

private:
    void BuildLayout();

    engine::ui::Text* descriptionText = nullptr;
    engine::ui::TextField* codeInput = nullptr;
    engine::ui::TextField* newPasswordInput = nullptr;
    engine::ui::TextField* newPasswordConfirmInput = nullptr;
    ErrorMessage* errorMessage = nullptr;
    std::string email;
};

} // namespace quillora::subscription
