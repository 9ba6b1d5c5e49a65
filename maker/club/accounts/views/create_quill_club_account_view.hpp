#pragma once

#include "engine/ui/widgets/check_box.hpp"
#include "engine/ui/widgets/text_field.hpp"
#include "maker/club/forms/error_message.hpp"
#include "maker/club/screens/subscription_view.hpp"

namespace quillora::subscription {

/// Creates an e-mail account.
class CreateQuillClubAccountView final : public SubscriptionView {
public:
    /// Hands the `OnClosed` handlers on when the user switches to signing in.
    bool InvokeEventsOnSignIn = false;

    /// Each half of the terms box's shake.
    static constexpr engine::Seconds ANIM_TIME = 0.1F;

    static CreateQuillClubAccountView& Open() {
        return Create<CreateQuillClubAccountView>("CreateQuillClubAccountView");
    }

    CreateQuillClubAccountView() { BuildLayout(); }

    void OnClickCreateAccountButton();
    void OnClickLoginWithThirdPartyButton();
    void OnClickSignIn();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void BuildLayout();
    /// A line for each.
    std::string FindErrors() const;
    void SignUp(const std::string& email, const std::string& password);
    void ShakeTerms();
    void ColorTerms(bool accepted);

    engine::ui::TextField* emailInput = nullptr;
    engine::ui::TextField* passwordInputField = nullptr;
    engine::ui::TextField* confirmPasswordInputField = nullptr;
    engine::ui::CheckBox* termsAndConditionsToggle = nullptr;
    engine::ui::CheckBox* promotionsConsentToggle = nullptr;
    engine::ui::CheckBox* newsletterConsentToggle = nullptr;
    ErrorMessage* errorMessage = nullptr;
};

} // namespace quillora::subscription
