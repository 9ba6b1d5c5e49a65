#include "maker/club/accounts/views/account_views_layout.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/ui.hpp"
#include "maker/club/accounts/views/account_controls.hpp"
#include "maker/club/accounts/views/change_password_view.hpp"
#include "maker/club/accounts/views/create_quill_club_account_view.hpp"
#include "maker/club/accounts/views/manage_account_view.hpp"
#include "maker/club/accounts/views/sign_in_quillclub_view.hpp"
#include "maker/club/feedback/pulse_effect.hpp"
#include "maker/club/forms/form_kit.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using kit::Pill;

/// A card on a page that scrolls, with a picture above or beside it where the screen has room for one.
ui::LinearLayout& AddFormCard(engine::Node& page, engine::Sprite picture) {
    auto& scroll = ui::AddScrollView(page, {.name = "Scroll", .anchor = ui::Fill});
    auto& content = *scroll.Content().GetNode().Get<ui::LinearLayout>();
    const bool portrait = SubscriptionRoot::PortraitMode();
    // Beside a picture the card would reach the close button.
    const float rightRoom = portrait || SubscriptionRoot::TabletMode() ? 0 : 100;
    auto& sheet = (portrait ? ui::AddColumn
                            : ui::AddRow)(content, {.name = "Sheet", .padding = {0, 16, rightRoom, 16}, .spacing = 30});
    if (!SubscriptionRoot::TabletMode()) {
        auto& breathing = form::AddPicture(sheet, picture).GetNode().Add<LoopingPulseEffect>();
        breathing.Setup({0.015F, 0.02F, 0}, {0.01F, 0.01F, 0}, 1.6F, 1.6F, engine::Vec3(1));
        breathing.DoLoopingPulseEffect();
    }
    ui::LinearLayout& card = kit::AddCard(sheet, form::CARD_WIDTH);
    card.SetSpacing(18);
    card.SetPadding({72, 48, 72, 58});

    // What fits the page stands in its middle.
    const auto center = [&scroll, &content, &sheet] {
        const float spare = std::max(scroll.GetRect().Height() - sheet.GetRect().Height(), 0.0F);
        content.SetPadding({0, std::floor(spare / 2), 0, 0});
    };
    scroll.GetRect().SizeChanged.Subscribe(sheet, center);
    sheet.GetRect().SizeChanged.Subscribe(sheet, center);
    return card;
}

template <class View>
void AddThirdPartyButton(ui::Parent card, View* view, void (View::*onClick)()) {
    const auto add = [&](std::string_view name, std::string_view key) -> engine::Node& {
        ui::Button& button = form::AddButton(card, name, key, Pill::Quiet);
        button.Clicked.Subscribe(view, onClick);
        return button.GetNode();
    };
    engine::Node& google = add("Google", "sign_in_with_android");
    engine::Node& apple = add("Apple", "sign_in_with_ios");
    card.node.Add<SignInWithThirdPartyButton>(google, apple, add("Amazon", "sign_in_with_amazon"));
}

ui::Button& AddMenuItem(ui::Parent card, std::string_view name, std::string_view key, engine::Sprite icon,
                        engine::Color color = kit::INK) {
    auto& item = ui::AddButton(
        card, {.name = name, .sprite = ui::RoundedBox(28), .size = {form::WIDTH, 116}, .color = kit::PAGE});
    ui::AddImage(item, {.name = "Icon", .sprite = icon, .anchor = ui::Left, .position = {28, 0}, .color = color});
    kit::AddLabel(item, key,
                  {.anchor = ui::Fill,
                   .margin = {112, 0, 90, 0},
                   .fontSize = 40,
                   .minFontSize = 24,
                   .color = color,
                   .align = ui::Left});
    ui::AddImage(item, {.name = "Arrow",
                        .sprite = "club/icon_next",
                        .anchor = ui::Right,
                        .position = {-20, 0},
                        .color = color.WithAlpha(0.5F)});
    return kit::WithFeedback(item);
}

} // namespace

ui::LinearLayout& AddDisplayName(ui::Parent parent) {
    auto& row = ui::AddRow(parent, {.name = "DisplayName", .spacing = 26, .align = ui::Left});
    auto& avatar = ui::AddImage(row, {.name = "Avatar", .sprite = "club/avatar"});
    auto& letter = ui::AddText(
        avatar, {.name = "Letter", .anchor = ui::Fill, .margin = {0, 0, 0, 8}, .fontSize = 68, .isRich = false});
    auto& name = ui::AddText(row, {.name = "Name",
                                   .size = {0, 60},
                                   .flex = 1,
                                   .fontSize = 44,
                                   .minFontSize = 22,
                                   .color = kit::INK,
                                   .align = ui::Left,
                                   .isRich = false});
    row.GetNode().Add<DisplayNameContent>(letter, name);
    return row;
}

ui::LinearLayout& AddSignInInvitation(ui::Parent parent, float width) {
    ui::LinearLayout& card = kit::AddCard(parent, width);
    card.GetNode().SetName("SignInGroup");
    form::AddTitle(card, "suggest_signin_popup_title");
    form::AddDescription(card, "suggest_signin_popup_description");
    auto& button = ui::AddImage(card, {.name = "SignInButton", .sprite = "club/pill_purple", .size = {440, 110}});
    kit::AddLabel(button, "suggest_signin_popup_btn",
                  {.anchor = ui::Fill, .margin = {36, 12, 36, 22}, .fontSize = 42, .minFontSize = 24});
    button.GetNode().Add<SignInButton>(button.GetNode().Add<BasicButton>());
    card.GetNode().Add<SignInGroup>();
    return card;
}

void SignInQuillclubView::BuildLayout() {
    auto& card = AddFormCard(AddPage(), "club/hero_welcome");
    form::AddTitle(card, "sign_in_view_header");
    form::AddDescription(card, "sign_in_view_description");
    emailInput = &form::AddEmailField(card);
    passwordInputField = &form::AddPasswordField(card, "Password", "input_password");
    errorMessage = &form::AddErrorMessage(card);
    form::AddLink(card, "ForgotPassword", "sign_in_view_forgot_password_button")
        .Clicked.Subscribe(this, &SignInQuillclubView::OnClickForgotPassword);
    auto& submit = form::AddButton(card, "SignIn", "sign_in_view_sign_in_button");
    submit.Clicked.Subscribe(this, &SignInQuillclubView::OnClickSignIn);
    form::ChainFields({emailInput, passwordInputField}, submit);
    AddThirdPartyButton(card, this, &SignInQuillclubView::OnClickSignInWithThirdParty);
    form::AddLink(card, "ToCreateAccount", "create_account_view_header")
        .Clicked.Subscribe(this, &SignInQuillclubView::OnClickCreateAccount);
}

void CreateQuillClubAccountView::BuildLayout() {
    auto& card = AddFormCard(AddPage(), "club/hero_join");
    card.SetSpacing(14);
    form::AddTitle(card, "create_account_view_header");
    emailInput = &form::AddEmailField(card);
    passwordInputField = &form::AddPasswordField(card, "Password", "input_password");
    confirmPasswordInputField = &form::AddPasswordField(card, "ConfirmPassword", "input_confirm_password");
    termsAndConditionsToggle = &form::AddCheckBox(card, "Terms", "create_account_view_terms");
    auto& consents = ui::AddRow(card, {.name = "Consents"});
    promotionsConsentToggle = &form::AddCheckBox(consents, "Promotions", "consent_toggle_promotions", form::WIDTH / 2);
    newsletterConsentToggle = &form::AddCheckBox(consents, "Newsletter", "consent_toggle_newsletter", form::WIDTH / 2);
    errorMessage = &form::AddErrorMessage(card);
    auto& submit = form::AddButton(card, "CreateAccount", "create_account_view_create_account_button");
    submit.Clicked.Subscribe(this, &CreateQuillClubAccountView::OnClickCreateAccountButton);
    form::ChainFields({emailInput, passwordInputField, confirmPasswordInputField}, submit);
    AddThirdPartyButton(card, this, &CreateQuillClubAccountView::OnClickLoginWithThirdPartyButton);
    form::AddLink(card, "ToSignIn", "forgot_password_popup_return_button")
        .Clicked.Subscribe(this, &CreateQuillClubAccountView::OnClickSignIn);
}

void ChangePasswordView::BuildLayout() {
    auto& card = AddFormCard(AddPage(), "club/hero_key");
    card.SetSpacing(24);
    form::AddTitle(card, "change_password_popup_header");
    currentPasswordInput = &form::AddPasswordField(card, "CurrentPassword", "input_current_password");
    newPasswordInput = &form::AddPasswordField(card, "NewPassword", "input_new_password");
    confirmNewPasswordInput = &form::AddPasswordField(card, "ConfirmPassword", "input_confirm_new_password");
    errorMessage = &form::AddErrorMessage(card);
    auto& submit = form::AddButton(card, "Save", "change_password_popup_continue_button");
    submit.Clicked.Subscribe(this, &ChangePasswordView::OnClickChangePassword);
    form::ChainFields({currentPasswordInput, newPasswordInput, confirmNewPasswordInput}, submit);
}

void ManageAccountView::BuildLayout() {
    auto& card = AddFormCard(AddPage(), "club/hero_welcome");
    form::AddTitle(card, "manage_account_header");
    AddDisplayName(card).GetNode().Add<ui::LayoutElement>().SetPreferredWidth(form::WIDTH);
    auto& edit = AddMenuItem(card, "ChangePassword", "manage_account_edit_button", "club/icon_lock");
    edit.Clicked.Subscribe(this, &ManageAccountView::OnClickEditDetails);
    editDetailsButton = &edit.GetNode();
    AddMenuItem(card, "UserId", "user_settings_pseudo_id", "club/icon_id")
        .Clicked.Subscribe(this, &ManageAccountView::OnClickUserId);
    AddMenuItem(card, "DeleteAccount", "manage_account_delete_button", "club/icon_bin", kit::DANGER)
        .Clicked.Subscribe(this, &ManageAccountView::OnClickDeleteAccount);
    form::AddButton(card, "SignOut", "manage_account_signout_button", Pill::Quiet)
        .Clicked.Subscribe(this, &ManageAccountView::OnClickSignOut);
}

} // namespace quillora::subscription
