#include "maker/club/accounts/popups/registration_popups.hpp"

#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/user_pool/aws_cognito_wrapper.hpp"
#include "maker/club/accounts/user_pool/cognito_manager.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/screens/loading_popup.hpp"
#include "maker/club/screens/warning_header_popup.hpp"

namespace quillora::subscription {

RegistrationPopup::RegistrationPopup(std::string_view keyPrefix, std::string_view picture) {
    BuildLayout(keyPrefix, picture);
}

SuccessfulRegistrationPopup::SuccessfulRegistrationPopup() : RegistrationPopup("welcome_popup", "club/spot_letter") {
    // A sign-in that fails because the server is out of reach would otherwise only lead to the popup that says the
    // address is not confirmed, which is untrue; the view's own error is hidden behind the popups.
    // The failure is told after the answer has already begun to close this popup.
    Authentication::UserSignedInFailed.Subscribe(this, [](const std::string& message) {
        if (AWSCognitoWrapper::IsOutage(message)) {
            WarningHeaderPopup::Open(Translate("could_not_sign_in_warning_v2"));
        }
    });
}

void RegistrationPopup::SetEmailPassword(std::string address, std::string secret) {
    email = std::move(address);
    password = std::move(secret);
}

void RegistrationPopup::OnClickContinue() {
    AWSCognitoWrapper::Login(email, password, LoadingPopup::OpenUntil(this, [this](bool success) {
                                 if (success) {
                                     Close();
                                 } else {
                                     OnSignInFailed();
                                 }
                             }));
}

void RegistrationPopup::OnClickResendCode() {
    cognito::CognitoManager::ResendConfirmationCode(
        email, LoadingPopup::OpenUntil(this, [](const cognito::Response<bool>&) {}));
}

void SuccessfulRegistrationPopup::OnSignInFailed() {
    FailedRegistrationPopup::Open().SetEmailPassword(email, password);
    Close();
}

FailedRegistrationPopup& FailedRegistrationPopup::Open() {
    static constinit engine::Ref<FailedRegistrationPopup> current;
    if (!current || current->IsClosing()) {
        current = Create<FailedRegistrationPopup>("FailedRegistrationPopup");
    }
    return *current;
}

} // namespace quillora::subscription
