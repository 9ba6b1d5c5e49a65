/*
 * Trades the current password for a token, then sends that token with the new password to change
 * it. Local checks on the new password come first, so a mismatch or a broken rule costs no
 * request. Both requests run behind a loading popup tied to this view. A failure at either stage
 * shows in the error line and leaves the view open for another try; success closes it.
 */
#include "maker/club/accounts/views/change_password_view.hpp"

#include "engine/core/log.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/popups/notice_popups.hpp"
#include "maker/club/accounts/user_pool/aws_cognito_wrapper.hpp"
#include "maker/club/accounts/user_pool/cognito_manager.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/screens/loading_popup.hpp"

namespace quillora::subscription {

void ChangePasswordView::OnClickChangePassword() {
    errorMessage->Hide();
    const std::string password = newPasswordInput->GetText();
    if (password != confirmNewPasswordInput->GetText()) {
        errorMessage->ShowError(Translate("passwords_do_not_match"));
    } else if (std::string brokenRules; !SubscriptionUtils::IsPasswordValid(password, brokenRules)) {
        errorMessage->ShowError(brokenRules);
    } else {
        // The current password has no local check: `OnToken` learns from an empty token that the
        // request failed.
        AWSCognitoWrapper::RequestToken(
            Account().display_email(), currentPasswordInput->GetText(),
            LoadingPopup::OpenUntil(this, std::bind_front(&ChangePasswordView::OnToken, this)));
    }
}

void ChangePasswordView::OnActivate() {
    SubscriptionView::OnActivate();
    // One above `CANVAS_VIEWS_ORDER`, to lie over the menu beneath.
    RootCanvas().SetSortingOrder(SubscriptionUtils::CANVAS_VIEWS_ORDER + 1);
}

void ChangePasswordView::OnToken(const std::string& token, const std::string& error) {
    if (token.empty()) {
        engine::Log::Info("Error While getting token: {}", error);
        // The detailed reason goes to the log, and the user sees a general message.
        errorMessage->ShowError(Translate("password_change_failed"));
        return;
    }
    const auto onReply = [this](const cognito::Response<bool>& response) {
        if (response.Successfull()) {
            ChangesSavedPopup::Open();
            Close();
        } else {
            errorMessage->ShowError(Translate("password_change_failed"));
        }
    };
    cognito::CognitoManager::ChangePassword(token, currentPasswordInput->GetText(), newPasswordInput->GetText(),
                                            LoadingPopup::OpenUntil(this, onReply));
}

} // namespace quillora::subscription
