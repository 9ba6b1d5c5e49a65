/*
 * Carries an account deletion through its steps: the parental gate, a fresh token, the request and
 * the banner. The steps are free functions, each passed on as the callback of the one before, so
 * they do not depend on the popup that began them. An empty token stands for failure all along the
 * chain. How the user signed in decides both where the token comes from and which cloud function
 * gets it.
 */
#include "maker/club/accounts/popups/delete_account_popups.hpp"

#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/cloud/database_connector.hpp"
#include "maker/club/accounts/google/google_sign_in_wrapper.hpp"
#include "maker/club/accounts/user_pool/aws_cognito_wrapper.hpp"
#include "maker/club/gate/subscription_parental_gate_popup.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/screens/loading_popup.hpp"
#include "maker/club/screens/warning_header_popup.hpp"

namespace quillora::subscription {
namespace {

void FinishDeletion(bool success) {
    // Signing out waits for success, so an account that could not be deleted stays signed in.
    if (success) {
        Authentication::SignOut(false);
    }
    WarningHeaderPopup::Open(Translate(success ? "delete_account_success" : "delete_account_failed"));
}

void SendDeletion(const std::string& token) {
    if (token.empty()) {
        FinishDeletion(false);
        return;
    }
    const auto send = Account().signed_in_using_email() ? DatabaseConnector::DeleteEmailPassAccount
                                                        : DatabaseConnector::DeleteGoogleAccount;
    // The process owns this callback, not a popup, so the outcome is still reported when the
    // popups that led here have closed.
    send(token, LoadingPopup::OpenUntil(engine::Owner::Process(), FinishDeletion));
}

void RequestFreshToken(bool gatePassed) {
    // A gate that is not passed ends the matter without a banner, as nothing has been sent.
    if (!gatePassed) {
        return;
    }
    if (Account().signed_in_using_email()) {
        DeleteAccountPasswordPopup::Open(SendDeletion);
    } else {
        // A missing token becomes an empty one, which SendDeletion reports as a failed deletion.
        GoogleSignInWrapper::RequestToken(
            [](const std::optional<std::string>& token) { SendDeletion(token.value_or("")); });
    }
}

} // namespace

void DeleteAccountPopup::OnClickDelete() {
    Close();
    SubscriptionParentalGatePopup::Open(RequestFreshToken);
}

void DeleteAccountPasswordPopup::OnClickedActivate() {
    errorMessage->Hide();
    const auto onReply = [this](const std::string& token, const std::string& error) {
        if (token.empty()) {
            engine::Log::Info("Error While getting token: {}", error);
            errorMessage->ShowError(Translate("could_not_authenticate"));
        } else {
            // The token is handed on before the popup closes, as the callback is a member of it.
            // After a failure the callback is kept, so another password can be tried.
            engine::CallOnce(callback, token);
            Close();
        }
    };
    AWSCognitoWrapper::RequestToken(Account().display_email(), passwordInput->GetText(),
                                    LoadingPopup::OpenUntil(this, onReply));
}

} // namespace quillora::subscription
