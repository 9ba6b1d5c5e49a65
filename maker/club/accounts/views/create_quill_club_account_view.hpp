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

    static CreateQuillClubAccountView& Open() {
        return Create<CreateQuillClubAccountView>("CreateQuillClubAccountView");
    }

    CreateQuillClubAccountView();

    void OnClickCreateAccountButton();
    void OnClickLoginWithThirdPartyButton();
    void OnClickSignIn();

private:
    void BuildLayout();
    /// A line for each.
    std::string FindErrors() const;
    void SignUp(const std::string& email, const std::string& password);
    void ShakeTerms();
    void ColorTerms(bool accepted);

    engine::ui::TextField* _emailInput = nullptr;
    engine::ui::TextField* _passwordInputField = nullptr;
    engine::ui::TextField* _confirmPasswordInputField = nullptr;
    engine::ui::CheckBox* _termsAndConditionsToggle = nullptr;
    engine::ui::CheckBox* _promotionsConsentToggle = nullptr;
    engine::ui::CheckBox* _newsletterConsentToggle = nullptr;
    ErrorMessage* _errorMessage = nullptr;
};

} // namespace quillora::subscription
