/*
 * Signs in by e-mail or through the platform, and waits for the outcome on the shared
 * `Authentication` events. Either way a loading popup opens first, and the success or failure
 * handler takes it down. The static `usingThirdParty` records which way was tried last, since the
 * failure event doesn't say. The view can also give way to account creation and hand its
 * `OnClosed` handlers over.
 */
#include "maker/club/accounts/views/sign_in_quillclub_view.hpp"

#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/popups/password_popups.hpp"
#include "maker/club/accounts/popups/registration_popups.hpp"
#include "maker/club/accounts/user_pool/aws_cognito_wrapper.hpp"
#include "maker/club/accounts/user_pool/response.hpp"
#include "maker/club/accounts/views/create_quill_club_account_view.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/screens/loading_popup.hpp"

namespace quillora::subscription {

void SignInQuillclubView::OnActivate() {
    SubscriptionView::OnActivate();
    // Both handlers answer the e-mail and the platform sign-in alike, as neither call takes a
    // callback.
    Authentication::UserSignedInFailed.Subscribe(this, &SignInQuillclubView::OnSignInFailed);
    Authentication::UserSignedInSuccessfully.Subscribe(this, [this] {
        Close();
        LoadingPopup::Disable();
    });
}

void SignInQuillclubView::OnDeactivate() {
    Authentication::UserSignedInFailed.Unsubscribe(this);
    Authentication::UserSignedInSuccessfully.Unsubscribe(this);
    SubscriptionView::OnDeactivate();
}

void SignInQuillclubView::OnClickSignIn() {
    usingThirdParty = false;
    // Kept in fields because `OnSignInFailed` may need them later, when the inputs could hold
    // other text.
    email = emailInput->GetText();
    password = passwordInputField->GetText();
    errorMessage->Hide();
    // Input that breaks the rules can't match an account, so it gets the wrong-password message
    // without a request.
    if (std::string rules;
        !SubscriptionUtils::IsEmailValid(email) || !SubscriptionUtils::IsPasswordValid(password, rules)) {
        errorMessage->ShowError(Translate("incorrect_email_or_password"));
        return;
    }
    // First, since a sign-in can fail at once.
    LoadingPopup::Open();
    AWSCognitoWrapper::Login(email, password);
}

void SignInQuillclubView::OnClickSignInWithThirdParty() {
    usingThirdParty = true;
    LoadingPopup::Open();
    Authentication::SignIn();
}

void SignInQuillclubView::OnClickCreateAccount() {
    CreateQuillClubAccountView& view = CreateQuillClubAccountView::Open();
    // Passed on so that the handlers can return if the user switches back.
    view.InvokeEventsOnSignIn = InvokeEventsOnCreateAccount;
    if (InvokeEventsOnCreateAccount) {
        // Must come before `Close()`, while the handlers can still leave this view.
        MoveEventsToView(view);
    }
    Close();
}

void SignInQuillclubView::OnClickForgotPassword() {
    ForgotPasswordPopup::Open();
}

void SignInQuillclubView::OnSignInFailed(const std::string& message) {
    // Tested first, because the codes below are those of an e-mail sign-in.
    if (usingThirdParty) {
        errorMessage->ShowError(Translate("sign_in_third_party_failed"));
    } else if (message == cognito::ErrorCodes::UserNotConfirmedException) {
        // The account exists but isn't confirmed, so the popup receives the credentials of this
        // attempt.
        FailedRegistrationPopup::Open().SetEmailPassword(email, password);
    } else {
        // A server out of reach is no wrong password: saying so would send the parent to reset a sound one.
        errorMessage->ShowError(Translate(AWSCognitoWrapper::IsOutage(message) ? "could_not_sign_in_warning_v2"
                                                                               : "incorrect_email_or_password"));
    }
    LoadingPopup::Disable();
}

} // namespace quillora::subscription
