#include "maker/club/accounts/views/account_controls.hpp"

#include "engine/core/strings.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/views/manage_account_view.hpp"
#include "maker/club/accounts/views/sign_in_quillclub_view.hpp"
#include "maker/club/gate/subscription_parental_gate_popup.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"

namespace quillora::subscription {

void DisplayNameContent::OnActivate() {
    const auto show = [this] { Show(); };
    Account().OnSignedInStateChanged.Subscribe(_whileActive, show);
    Account().OnAnonymousUserValueChanged.Subscribe(_whileActive, show);
    Account().OnEmailAddressChanged.Subscribe(_whileActive, show);
    Show();
}

void DisplayNameContent::Show() {
    const std::string& email = Account().display_email();
    const std::string name = email.empty() || !Account().signed_in() ? "Guest Account" : email;
    imageLetterText.SetText(engine::ToUpper(engine::FirstCharacters(name, 1)));
    emailText.SetText(name);
}

namespace {

ClickScaleAnimation& PressEffectOf(BasicButton& button) {
    return button.GetClickScaleAnimation();
}

} // namespace

ManageAccountButton::ManageAccountButton(BasicButton& button, engine::ui::Text& buttonText)
    : clickScaleAnimation(PressEffectOf(button)), buttonText(buttonText) {
    button.OnClick.Subscribe(this, [] {
        if (Account().signed_in()) {
            ManageAccountView::Open();
        } else {
            SignInQuillclubView::Open();
        }
    });
}

void ManageAccountButton::OnActivate() {
    Account().OnSignedInStateChanged.Subscribe(this, &ManageAccountButton::ShowState);
    // The language may have changed while it was hidden.
    ShowState(Account().signed_in());
}

void ManageAccountButton::OnDeactivate() {
    Account().OnSignedInStateChanged.Unsubscribe(this);
}

void ManageAccountButton::ShowState(bool signedIn) {
    buttonText.SetText(Translate(signedIn ? "profile_tab_manage_account_button" : "profile_tab_sign_in_button"));
}

SignInButton::SignInButton(BasicButton& button) : clickScaleAnimation(PressEffectOf(button)) {
    button.OnClick.Subscribe(this, [] {
        SubscriptionParentalGatePopup::Open([](bool passed) {
            if (passed) {
                SignInQuillclubView::Open();
            }
        });
    });
}

void SignInGroup::OnCreate() {
    Account().OnSignedInStateChanged.Subscribe(this, &SignInGroup::ShowState);
    Account().OnAnonymousUserValueChanged.Subscribe(this, &SignInGroup::ShowState);
}

void SignInGroup::ShowState() {
    GetNode().SetActive(!Account().signed_in() || Account().anonymous_user());
}

void SignInWithThirdPartyButton::OnActivate() {
    googleSignInButton.SetActive(true);
    appleSignInButton.SetActive(false);
    amazonSignInButton.SetActive(false);
}

} // namespace quillora::subscription
