#pragma once

#include "engine/ui/graphics/text.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

/// Shows who is signed in: an initial and an address.
class DisplayNameContent final : public engine::Component {
public:
    DisplayNameContent(engine::ui::Text& imageLetterText, engine::ui::Text& emailText)
        : _imageLetterText(imageLetterText), _emailText(emailText) {}

    void OnActivate() override;
    void OnDeactivate() override { _whileActive.Renew(); }

private:
    void Show();

    engine::ui::Text& _imageLetterText;
    engine::ui::Text& _emailText;
    engine::Lifetime _whileActive;
};

/// Opens the account's menu, or the sign-in while there is no account. For places behind the parental gate.
class ManageAccountButton final : public engine::Component {
public:
    ManageAccountButton(BasicButton& button, engine::ui::Text& buttonText);

    void OnActivate() override;

private:
    void ShowState(bool signedIn);

    engine::ui::Text& _buttonText;
};

/// Opens the sign-in, once the parental gate is passed.
class SignInButton final : public engine::Component {
public:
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

/// Shows the one of its three buttons that belongs to the platform.
class SignInWithThirdPartyButton final : public engine::Component {
public:
    SignInWithThirdPartyButton(engine::Node& googleSignInButton, engine::Node& appleSignInButton,
                               engine::Node& amazonSignInButton);
};

} // namespace quillora::subscription
