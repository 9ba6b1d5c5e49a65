#include "maker/club/accounts/popups/password_popups.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/club/accounts/user_pool/cognito_manager.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/screens/loading_popup.hpp"

namespace quillora::subscription {

void ForgotPasswordPopup::OnClickSubmit() {
    const std::string address = _emailAdress->GetText();
    const auto onReply = [this, address](const cognito::Response& response) {
        if (response.Successfull()) {
            ResetPasswordPopup::Open(address);
            Close();
        } else {
            engine::Log::Info("Request failed with exception: {}", response.error);
            _errorMessage->ShowError("Something went wrong, please try again");
        }
    };
    cognito::CognitoManager::ForgotPassword(address, LoadingPopup::OpenUntil(this, onReply));
}

void ResetPasswordPopup::SetEmail(const std::string& email) {
    _email = email;
    _descriptionText->SetText(engine::ReplaceAll(Translate("reset_password_popup_description"), "{email}", email));
}

void ResetPasswordPopup::OnClickResetPassword() {
    const auto onReply = [this](const cognito::Response& response) {
        if (response.Successfull()) {
            Close();
            return;
        }
        engine::Log::Error("{}", response.error);
        if (response.WentUnanswered()) {
            _errorMessage->ShowError(Translate("password_change_failed"));
        }
    };
    const std::string password = _newPasswordInput->GetText();
    if (password != _newPasswordConfirmInput->GetText()) {
        _errorMessage->ShowError(Translate("passwords_do_not_match"));
    } else if (std::string rules; !SubscriptionUtils::IsPasswordValid(password, rules)) {
        _errorMessage->ShowError(Translate("password_is_not_valid"));
    } else {
        _errorMessage->Hide();
        cognito::CognitoManager::ConfirmForgotPassword(_email, password, _codeInput->GetText(),
                                                       LoadingPopup::OpenUntil(this, onReply));
    }
}

} // namespace quillora::subscription
