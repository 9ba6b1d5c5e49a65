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

    engine::ui::TextField* _emailAdress = nullptr;
    ErrorMessage* _errorMessage = nullptr;
};

/// Takes that code and the new password.
class ResetPasswordPopup final : public SubscriptionPopup {
public:
    static void Open(const std::string& email) { Create<ResetPasswordPopup>("ResetPasswordPopup").SetEmail(email); }

    ResetPasswordPopup() { BuildLayout(); }

    void SetEmail(const std::string& email);
    void OnClickResetPassword();

private:
    void BuildLayout();

    engine::ui::Text* _descriptionText = nullptr;
    engine::ui::TextField* _codeInput = nullptr;
    engine::ui::TextField* _newPasswordInput = nullptr;
    engine::ui::TextField* _newPasswordConfirmInput = nullptr;
    ErrorMessage* _errorMessage = nullptr;
    std::string _email;
};

} // namespace quillora::subscription
