/*
 * Checks the sign-up form, sends it to the user pool and passes a new account's address and
 * password to a popup. The platform's sign-in is offered too, and its outcome arrives through the
 * `Authentication` events that the view follows while it is active. Terms that aren't accepted
 * stop the sign-up, apart from the errors in the typed fields. A user who has an account can
 * switch to the sign-in view, which may take over this view's `OnClosed` handlers.
 */
#include "maker/club/accounts/views/create_quill_club_account_view.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/graphics/image.hpp"
#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/popups/registration_popups.hpp"
#include "maker/club/accounts/user_pool/cognito_manager.hpp"
#include "maker/club/accounts/views/sign_in_quillclub_view.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/screens/loading_popup.hpp"

namespace quillora::subscription {
namespace {

constexpr float SHAKE_SCALE = 1.2F;

} // namespace

void CreateQuillClubAccountView::OnActivate() {
    SubscriptionView::OnActivate();
    // Turns the box black again once it is ticked, after `ShakeTerms` has painted it red.
    termsAndConditionsToggle->ValueChanged.Subscribe(this, &CreateQuillClubAccountView::ColorTerms);
    // These events are static and outlive the view, so `OnDeactivate` has to drop each
    // subscription made here.
    Authentication::UserSignedInSuccessfully.Subscribe(this, [this] {
        Close();
        LoadingPopup::Disable();
    });
    Authentication::UserSignedInFailed.Subscribe(this, [this] {
        errorMessage->ShowError(Translate("sign_in_third_party_failed"));
        LoadingPopup::Disable();
    });
}

void CreateQuillClubAccountView::OnDeactivate() {
    termsAndConditionsToggle->ValueChanged.Unsubscribe(this);
    Authentication::UserSignedInSuccessfully.Unsubscribe(this);
    Authentication::UserSignedInFailed.Unsubscribe(this);
    SubscriptionView::OnDeactivate();
}

void CreateQuillClubAccountView::OnClickCreateAccountButton() {
    errorMessage->Hide();
    // The fields are checked even when the terms aren't accepted, so one click can both shake the
    // box and list the errors.
    const std::string errors = FindErrors();
    const bool accepted = termsAndConditionsToggle->IsOn();
    if (!accepted) {
        ShakeTerms();
    }
    if (accepted && errors.empty()) {
        SignUp(emailInput->GetText(), passwordInputField->GetText());
    } else {
        errorMessage->ShowError(errors);
    }
}

void CreateQuillClubAccountView::OnClickLoginWithThirdPartyButton() {
    // Opened before the sign-in starts, because the handlers in `OnActivate` are what close it
    // again.
    LoadingPopup::Open();
    Authentication::SignIn();
}

void CreateQuillClubAccountView::OnClickSignIn() {
    SignInQuillclubView& view = SignInQuillclubView::Open();
    // The choice travels along, so the handlers can come back if the user switches views again.
    view.InvokeEventsOnCreateAccount = InvokeEventsOnSignIn;
    if (InvokeEventsOnSignIn) {
        // The handlers must move before `Close()`, or they would still belong to this view as it
        // closes.
        MoveEventsToView(view);
    }
    Close();
}

std::string CreateQuillClubAccountView::FindErrors() const {
    std::string errors;
    if (!SubscriptionUtils::IsEmailValid(emailInput->GetText())) {
        errors += Translate("email_is_not_valid") + '\n';
    }
    const std::string password = passwordInputField->GetText();
    // The rules are checked only once both entries agree, so the password adds one line at most. A
    // bad address with two different passwords gives two lines.
    if (password != confirmPasswordInputField->GetText()) {
        errors += Translate("passwords_do_not_match") + '\n';
    } else if (std::string rules; !SubscriptionUtils::IsPasswordValid(password, rules)) {
        errors += Translate("password_is_not_valid") + '\n';
    }
    return errors;
}

void CreateQuillClubAccountView::SignUp(const std::string& email, const std::string& password) {
    // The address and password are captured by copy, since the reply can come after the referenced
    // strings are gone.
    const auto onReply = [this, email, password](const cognito::Response<cognito::SignUpResponse>& response) {
        if (response.Successfull()) {
            SuccessfulRegistrationPopup::Open().SetEmailPassword(email, password);
        } else {
            // A taken address gets its own message, as the user can act on it; other failures
            // share a general one.
            const bool exists = response.error == cognito::ErrorCodes::UsernameExistsException;
            errorMessage->ShowError(Translate(exists ? "email_already_exists" : "create_account_failed"));
        }
    };
    cognito::CognitoManager::SignUp(email, password, promotionsConsentToggle->IsOn(), newsletterConsentToggle->IsOn(),
                                    LoadingPopup::OpenUntil(this, onReply));
}

void CreateQuillClubAccountView::ShakeTerms() {
    engine::Node& box = termsAndConditionsToggle->GetImage()->GetNode();
    // Stops a shake still under way, so that quick clicks don't leave two tweens setting the same
    // scale.
    engine::tween::Kill(box);
    // Grows to 1.2 in 0.1 seconds and returns to 1 in another 0.1.
    engine::tween::Scale(box, SHAKE_SCALE, ANIM_TIME).OnComplete([&box] { engine::tween::Scale(box, 1, ANIM_TIME); });
    ColorTerms(false);
}

void CreateQuillClubAccountView::ColorTerms(bool accepted) {
    termsAndConditionsToggle->GetImage()->SetColor(accepted ? engine::colors::BLACK : engine::colors::RED);
}

} // namespace quillora::subscription
