/*
 * Resets a forgotten password in two popups. The first asks for a code to be mailed and, once that
 * succeeds, passes the address to the second, which sends it back with the code and the new
 * password. Both requests run behind the loading popup and answer through a callback.
 */
#include "maker/club/accounts/popups/password_popups.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/club/accounts/user_pool/cognito_manager.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/screens/loading_popup.hpp"

namespace quillora::subscription {

void ForgotPasswordPopup::OnClickSubmit() {
    // Copied here and captured by value, because the reply comes after this method has returned
    // and needs the very address that the code was requested for.
    const std::string address = emailAdress->GetText();
    const auto onReply = [this, address](const cognito::Response<bool>& response) {
        if (response.Successfull()) {
            ResetPasswordPopup::Open(address);
            Close();
        } else {
            engine::Log::Info("Request failed with exception: {}", response.error);
            errorMessage->ShowError("Something went wrong, please try again");
        }
    };
    cognito::CognitoManager::ForgotPassword(address, LoadingPopup::OpenUntil(this, onReply));
}

void ResetPasswordPopup::Email(const std::string& address) {
    email = address;
    // The address replaces "{email}" in the translated text, so a translation without that mark
    // shows no address.
    descriptionText->SetText(engine::ReplaceAll(Translate("reset_password_popup_description"), "{email}", address));
}

void ResetPasswordPopup::OnClickResetPassword() {
    const auto onReply = [this](const cognito::Response<bool>& response) {
        if (response.Successfull()) {
            Close();
            return;
        }
        engine::Log::Error("{}", response.error);
    };
    const std::string password = newPasswordInput->GetText();
    // The local checks come before the request, the comparison first: two different entries are
    // reported as a mismatch even if neither meets the rules.
    if (password != newPasswordConfirmInput->GetText()) {
        errorMessage->ShowError(Translate("passwords_do_not_match"));
    } else if (std::string rules; !SubscriptionUtils::IsPasswordValid(password, rules)) {
        errorMessage->ShowError(Translate("password_is_not_valid"));
    } else {
        // Clears a message left by an earlier attempt before the new request starts.
        errorMessage->Hide();
        cognito::CognitoManager::ConfirmForgotPassword(email, password, codeInput->GetText(),
                                                       LoadingPopup::OpenUntil(this, onReply));
    }
}

} // namespace quillora::subscription
