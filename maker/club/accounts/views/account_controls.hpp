#pragma once

#include "engine/ui/graphics/text.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

/// Shows who is signed in: an initial and an address.
class DisplayNameContent final : public engine::Component {
public:
    DisplayNameContent(engine::ui::Text& imageLetterText, engine::ui::Text& emailText)
        : imageLetterText(imageLetterText), emailText(emailText) {}

    void OnActivate() override;
    void OnDeactivate() override { _whileActive.Renew(); }

private:
    void Show();

    engine::ui::Text& imageLetterText;
    engine::ui::Text& emailText;
    engine::Lifetime _whileActive;
};

/// Opens the account's menu, or the sign-in while there is no account. For places behind the parental gate.
class ManageAccountButton final : public engine::Component {
public:
    /// The button's own press effect.
    ClickScaleAnimation& clickScaleAnimation;
    engine::ui::Text& buttonText;

    ManageAccountButton(BasicButton& button, engine::ui::Text& buttonText);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void ShowState(bool signedIn);
};

/// Opens the sign-in, once the parental gate is passed.
class SignInButton final : public engine::Component {
public:
    /// The button's own press effect.
    ClickScaleAnimation& clickScaleAnimation;

    explicit SignInButton(BasicButton& button);
};

/// Its node shows only while there is no real account.
class SignInGroup final : public engine::Component {
public:
    void OnCreate() override;
    void OnActivate() override { ShowState(); }

private:
    void ShowState();
};

/// Shows the Google sign-in, which is the platform's account here, and hides the others.
class SignInWithThirdPartyButton final : public engine::Component {
public:
    engine::Node& googleSignInButton;
    engine::Node& appleSignInButton;
    engine::Node& amazonSignInButton;

    SignInWithThirdPartyButton(engine::Node& googleSignInButton, engine::Node& appleSignInButton,
                               engine::Node& amazonSignInButton)
        : googleSignInButton(googleSignInButton), appleSignInButton(appleSignInButton),
          amazonSignInButton(amazonSignInButton) {}

    void OnActivate() override;
};

} // namespace quillora::subscription
