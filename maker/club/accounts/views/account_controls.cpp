#include "maker/club/accounts/views/account_controls.hpp"

#include "engine/core/strings.hpp"
#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/views/manage_account_view.hpp"
#include "maker/club/accounts/views/sign_in_quillclub_view.hpp"
#include "maker/club/gate/subscription_parental_gate_popup.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/widgets/conditions.hpp"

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
    _imageLetterText.SetText(engine::ToUpper(engine::FirstCharacters(name, 1)));
    _emailText.SetText(name);
}

ManageAccountButton::ManageAccountButton(BasicButton& button, engine::ui::Text& buttonText) : _buttonText(buttonText) {
    button.OnClick.Subscribe(this, [] {
        if (Account().signed_in()) {
            ManageAccountView::Open();
        } else {
            SignInQuillclubView::Open();
        }
    });
    Account().OnSignedInStateChanged.Subscribe(this, &ManageAccountButton::ShowState);
}

void ManageAccountButton::OnActivate() {
    // The language may have changed while it was hidden.
    ShowState(Account().signed_in());
}

void ManageAccountButton::ShowState(bool signedIn) {
    _buttonText.SetText(Translate(signedIn ? "profile_tab_manage_account_button" : "profile_tab_sign_in_button"));
}

SignInButton::SignInButton(BasicButton& button) {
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

SignInWithThirdPartyButton::SignInWithThirdPartyButton(engine::Node& googleSignInButton,
                                                       engine::Node& appleSignInButton,
                                                       engine::Node& amazonSignInButton) {
    googleSignInButton.SetActive(IsAndroidCondition::GetValue());
    appleSignInButton.SetActive(IsIOSCondition::GetValue());
    amazonSignInButton.SetActive(IsAmazonCondition::GetValue());
}

} // namespace quillora::subscription
