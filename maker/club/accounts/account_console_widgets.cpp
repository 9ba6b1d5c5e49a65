/*
 * Fills the club's tab of the debug console: one component rewrites its text from the saved
 * account, and the other labels a button and may attach a log message to it.
 */
#include "maker/club/accounts/account_console_widgets.hpp"

#include "maker/base/system/system_utils.hpp"
#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_data.hpp"

namespace quillora::subscription {

void SubscriptionTabTextUpdate::OnUpdate() {
    // The account is read again each frame, so changes show up without an event. Placeholders are
    // filled by position, so a new line needs its argument at the same place in the list.
    AuthenticationData& data = Account();
    text.SetText(fmt::format("Authentication provider: {}\nAuthentication Data:\n>Signed in: {}\n>Email added: {}\n"
                             ">Anonymous User: {}\n>Pseudo ID: {}\n>Display Email: {}\n>Signed In Using Email: {}\n"
                             ">Promotions Consent: {}\n>Newsletter Consent: {}\n>Device ID: {}",
                             Authentication::authentication_provider, TrueOrFalse(data.signed_in()),
                             TrueOrFalse(data.email_added()), TrueOrFalse(data.anonymous_user()), data.pseudo_id(),
                             data.display_email(), TrueOrFalse(data.signed_in_using_email()),
                             TrueOrFalse(data.promotions_consent()), TrueOrFalse(data.newsletter_consent()),
                             data.device_id()));
}

SubscriptionTabButtonWithAction::SubscriptionTabButtonWithAction(std::string_view setting_name,
                                                                 engine::ui::Button& button) {
    button.Label()->SetText(setting_name);
    // Every name becomes a label, but only one listed in `ACTIONS` gets a click handler. The
    // handler captures its own copy, since the text behind the view may be gone by the time of a
    // click.
    if (std::ranges::count(ACTIONS, setting_name) > 0) {
        button.Clicked.Subscribe(this, [name = std::string(setting_name)] { engine::Log::Info("{}", name); });
    }
}

} // namespace quillora::subscription
