/*
 * Builds the cards of the account popups, widget by widget in the order in which they are added.
 * Clicks are tied to methods of the popup, and pointers are kept to the fields, toggles and texts
 * that its other code reads or changes later. Those pointers are null until the layout has been
 * built, so the popups build it while they are constructed, before anything else can use them.
 * Texts are given as keys, many of them made from the popup's own prefix.
 */
#include <fmt/format.h>

#include "engine/ui/ui.hpp"
#include "maker/club/accounts/popups/delete_account_popups.hpp"
#include "maker/club/accounts/popups/email_popups.hpp"
#include "maker/club/accounts/popups/notice_popups.hpp"
#include "maker/club/accounts/popups/password_popups.hpp"
#include "maker/club/accounts/popups/profile_user_id_popup.hpp"
#include "maker/club/accounts/popups/registration_popups.hpp"
#include "maker/club/forms/form_kit.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using form::CARD_WIDTH;
using kit::Pill;

/// A picture, and the texts whose keys are `keyPrefix` with "_header" and "_description".
ui::LinearLayout& WithHeading(ui::LinearLayout& card, std::string_view picture, std::string_view keyPrefix) {
    // With "welcome_popup" the keys are "welcome_popup_header" and "welcome_popup_description".
    // The card itself is returned, so a caller can go on adding to it below the heading.
    form::AddPicture(card, picture);
    form::AddTitle(card, fmt::format("{}_header", keyPrefix));
    form::AddDescription(card, fmt::format("{}_description", keyPrefix));
    return card;
}

// Both notices share this button and its key, so a new text for "changes_saved_popup_button" shows
// in the feedback notice too.
void AddOkButton(ui::Parent card, SubscriptionPopup* popup) {
    kit::AddPillButton(card, "Ok", "changes_saved_popup_button")
        .Clicked.Subscribe(popup, &SubscriptionPopup::OnClickClose);
}

} // namespace

// The prefix picks the button texts as well: "welcome_popup" gives "welcome_popup_continue_button"
// and "welcome_popup_resend_code_button". A further registration popup therefore needs four texts
// under its prefix, counting the two of the heading.
void RegistrationPopup::BuildLayout(std::string_view keyPrefix, std::string_view picture) {
    auto& card = WithHeading(AddCard(CARD_WIDTH), picture, keyPrefix);
    form::AddButton(card, "Continue", fmt::format("{}_continue_button", keyPrefix))
        .Clicked.Subscribe(this, &RegistrationPopup::OnClickContinue);
    form::AddLink(card, "ResendCode", fmt::format("{}_resend_code_button", keyPrefix))
        .Clicked.Subscribe(this, &RegistrationPopup::OnClickResendCode);
}

void ForgotPasswordPopup::BuildLayout() {
    auto& card = WithHeading(AddCard(CARD_WIDTH), "club/spot_key", "forgot_password_popup");
    emailAdress = &form::AddEmailField(card);
    errorMessage = &form::AddErrorMessage(card);
    // Made after the error message, to stand below it, and before ChainFields, which takes the
    // button as an argument.
    auto& submit = form::AddButton(card, "SendCode", "forgot_password_popup_submit_button");
    submit.Clicked.Subscribe(this, &ForgotPasswordPopup::OnClickSubmit);
    form::ChainFields({emailAdress}, submit);
    form::AddLink(card, "Back", "forgot_password_popup_return_button")
        .Clicked.Subscribe(this, &ForgotPasswordPopup::OnClickClose);
}

void ResetPasswordPopup::BuildLayout() {
    // WithHeading does not fit here: the card has no picture, and its description needs an address
    // that arrives only after construction.
    auto& card = AddCard(CARD_WIDTH);
    form::AddTitle(card, "reset_password_popup_header");
    // Stays without text until Email fills it in. It then holds an address that the user typed, so
    // rich text is off and nothing in the address is read as markup.
    descriptionText = &ui::AddText(
        card,
        {.name = "Description", .size = {form::WIDTH, 0}, .fontSize = 34, .color = kit::SOFT_INK, .isRich = false});
    codeInput = &form::AddCodeField(card);
    newPasswordInput = &form::AddPasswordField(card, "NewPassword", "input_new_password");
    newPasswordConfirmInput = &form::AddPasswordField(card, "ConfirmPassword", "input_confirm_new_password");
    errorMessage = &form::AddErrorMessage(card);
    auto& submit = form::AddButton(card, "Save", "reset_password_popup_submit_button");
    submit.Clicked.Subscribe(this, &ResetPasswordPopup::OnClickResetPassword);
    // The fields are listed in the order in which they stand on the card; a field added above
    // needs its place here too.
    form::ChainFields({codeInput, newPasswordInput, newPasswordConfirmInput}, submit);
}

ChangesSavedPopup::ChangesSavedPopup() {
    auto& card = AddCard(CARD_WIDTH);
    // The picture and the title are added one by one because this notice has no description, for
    // which WithHeading would use the key "changes_saved_popup_description".
    form::AddPicture(card, "club/spot_done");
    form::AddTitle(card, "changes_saved_popup_header");
    AddOkButton(card, this);
}

FeedbackEmailConfirmedPopup::FeedbackEmailConfirmedPopup() {
    AddOkButton(WithHeading(AddCard(CARD_WIDTH), "club/spot_done", "feedback_email_confirmed_popup"), this);
}

void DeleteAccountPopup::BuildLayout() {
    auto& card = WithHeading(AddCard(CARD_WIDTH), "club/spot_goodbye", "delete_account_popup");
    auto& buttons = ui::AddRow(card, {.name = "Buttons", .spacing = 20});
    // Two halves and the gap of 20 fill the form's width: were WIDTH 600, each button would get
    // 290, and 290 + 20 + 290 is 600. A new spacing needs half of it taken off here.
    constexpr float HALF = form::WIDTH / 2 - 10;
    form::AddButton(buttons, "Keep", "delete_account_popup_cancel_button", Pill::Quiet, HALF)
        .Clicked.Subscribe(this, &DeleteAccountPopup::OnClickCancel);
    form::AddButton(buttons, "ConfirmDeletion", "delete_account_popup_continue_button", Pill::Danger, HALF)
        .Clicked.Subscribe(this, &DeleteAccountPopup::OnClickDelete);
}

void DeleteAccountPasswordPopup::BuildLayout() {
    auto& card = WithHeading(AddCard(CARD_WIDTH), "club/spot_key", "delete_account_password_popup");
    passwordInput = &form::AddPasswordField(card, "Password", "input_password");
    errorMessage = &form::AddErrorMessage(card);
    auto& submit =
        form::AddButton(card, "ConfirmDeletion", "delete_account_password_popup_continue_button", Pill::Danger);
    submit.Clicked.Subscribe(this, &DeleteAccountPasswordPopup::OnClickedActivate);
    form::ChainFields({passwordInput}, submit);
}

void EmailConsentPopup::BuildLayout() {
    auto& card = WithHeading(AddCard(CARD_WIDTH), "club/spot_letter", "email_consent_popup");
    // No state is set on the boxes here, since OnActivate sets them from the consents saved in the
    // account.
    promotionsToggle = &form::AddCheckBox(card, "Promotions", "consent_toggle_promotions", 440);
    newsletterToggle = &form::AddCheckBox(card, "Newsletter", "consent_toggle_newsletter", 440);
    form::AddButton(card, "Save", "email_consent_popup_button")
        .Clicked.Subscribe(this, &EmailConsentPopup::OnSaveClicked);
}

void FeedbackEmailPopup::BuildLayout() {
    auto& card = WithHeading(AddCard(CARD_WIDTH), "club/spot_talk", "feedback_email_popup");
    inputField = &form::AddEmailField(card);
    checkbox = &form::AddCheckBox(card, "Consent", "feedback_email_popup_toggle_text");
    auto& submit = form::AddButton(card, "Send", "feedback_email_popup_button");
    submit.Clicked.Subscribe(this, &FeedbackEmailPopup::SubmitButtonClicked);
    form::ChainFields({inputField}, submit);

    // Capturing `submit` by reference is sound after this method returns, because it refers to the
    // button itself and not to a local object. The lambda reads both widgets through IsComplete,
    // so both pointers have to be set before it first runs.
    const auto showReadiness = [this, &submit] { submit.SetInteractable(IsComplete()); };
    inputField->ValueChanged.Subscribe(this, showReadiness);
    checkbox->ValueChanged.Subscribe(this, showReadiness);
    // The subscriptions tell only of later changes, so this call gives the button its first state.
    showReadiness();
}

void ProfileUserIdPopup::BuildLayout() {
    auto& card = AddCard(CARD_WIDTH);
    form::AddPicture(card, "club/spot_badge");
    form::AddTitle(card, "profile_user_id_popup_header");
    auto& copy = ui::AddButton(
        card, {.name = "CopyUserId", .sprite = ui::RoundedBox(28), .size = {form::WIDTH, 130}, .color = kit::PAGE});
    kit::WithFeedback(copy).Clicked.Subscribe(this, &ProfileUserIdPopup::OnClickUserIdCopy);
    // The id is a child of the button, so the box around it is what the user taps to copy. It
    // stays on one line, with a minimum size of 20 that leaves a long id room to shrink from 34.
    userIdText = &ui::AddText(copy, {.name = "Id",
                                     .anchor = ui::Fill,
                                     .margin = {24, 10},
                                     .fontSize = 34,
                                     .minFontSize = 20,
                                     .color = kit::INK,
                                     .wraps = false,
                                     .isRich = false});
    form::AddDescription(card, "profile_user_id_popup_copy_tap");
}

} // namespace quillora::subscription
