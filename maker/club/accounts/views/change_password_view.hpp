/*
 * Declares the view whose button starts a token request, and whose `OnToken` carries on to the
 * change itself.
 */
#pragma once

#include "engine/ui/widgets/text_field.hpp"
#include "maker/club/forms/error_message.hpp"
#include "maker/club/screens/subscription_view.hpp"

namespace quillora::subscription {

/// Changes the password of the signed-in e-mail account. It lies over the account's menu.
class ChangePasswordView final : public SubscriptionView {
public:
    static ChangePasswordView& Open() { return Create<ChangePasswordView>("ChangePasswordView"); }

    ChangePasswordView() { BuildLayout(); }

    void OnClickChangePassword();

    void OnActivate() override;

private:
    void BuildLayout();
    // Second stage of the change; an empty token means that the first failed, and `error` then
    // says why.
    void OnToken(const std::string& token, const std::string& error);

    // Read again in `OnToken`, so the fields must keep their text until then.
    engine::ui::TextField* currentPasswordInput = nullptr;
    engine::ui::TextField* newPasswordInput = nullptr;
    engine::ui::TextField* confirmNewPasswordInput = nullptr;
    ErrorMessage* errorMessage = nullptr;
};

} // namespace quillora::subscription
