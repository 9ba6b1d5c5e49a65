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
    // The view's own error is hidden behind the popup.
    Authentication::UserSignedInFailed.Subscribe(this, [this](const std::string& message) {
        if (!IsClosing() && AWSCognitoWrapper::IsOutage(message)) {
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
        email, LoadingPopup::OpenUntil(this, [](const cognito::Response<bool>& response) {
            if (response.WentUnanswered()) {
                WarningHeaderPopup::Open(Translate("loading_panel_retry_description"));
            }
        }));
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
