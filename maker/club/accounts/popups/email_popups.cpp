/*
 * Handles what the user does in the consent and feedback popups. The consent popup copies the
 * saved choices into its boxes on activation and, on saving, updates the server and the local
 * account together. The feedback popup sends an address and changes the account only once the
 * server has accepted it.
 */
#include "maker/club/accounts/popups/email_popups.hpp"

#include "maker/club/accounts/authentication_data.hpp"
#include "maker/club/accounts/cloud/database_connector.hpp"
#include "maker/club/accounts/popups/notice_popups.hpp"
#include "maker/club/links/subscription_utils.hpp"
#include "maker/club/screens/loading_popup.hpp"
#include "maker/club/tracking/subscription_firebase_analytics.hpp"

namespace quillora::subscription {

void EmailConsentPopup::OnActivate() {
    SubscriptionPopup::OnActivate();
    promotionsToggle->SetOn(Account().promotions_consent());
    newsletterToggle->SetOn(Account().newsletter_consent());
}

void EmailConsentPopup::OnSaveClicked() {
    const bool promotions = promotionsToggle->IsOn();
    const bool newsletter = newsletterToggle->IsOn();
    // Nothing is sent if both boxes match the account. If just one differs, both values go out,
    // since the request carries the pair.
    if (promotions != Account().promotions_consent() || newsletter != Account().newsletter_consent()) {
        DatabaseConnector::SetEmailConsent(promotions, newsletter);
        Account().promotions_consent(promotions);
        Account().newsletter_consent(newsletter);
    }
    Close();
}

void FeedbackEmailPopup::Show() {
    SubscriptionPopup::Show();
    SubscriptionFirebaseAnalytics::FeedbackEmailPopUpOpened();
}

void FeedbackEmailPopup::SubmitButtonClicked() {
    // The layout disables the button by the same test, but the check here holds however this
    // method is called.
    if (!IsComplete()) {
        return;
    }
    DatabaseConnector::AddFeedbackEmail(inputField->GetText(), LoadingPopup::OpenUntil(this, [this](bool success) {
                                            // After a failure the popup stays open with its input,
                                            // and the account is not marked as having an e-mail.
                                            if (success) {
                                                FeedbackEmailConfirmedPopup::Open();
                                                Account().email_added(true);
                                                Close();
                                            }
                                        }));
}

// Consent and a valid address are both needed; either alone keeps the button disabled.
bool FeedbackEmailPopup::IsComplete() const {
    return checkbox->IsOn() && SubscriptionUtils::IsEmailValid(inputField->GetText());
}

} // namespace quillora::subscription
