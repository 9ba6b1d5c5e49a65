#include "maker/club/accounts/account_console_widgets.hpp"

#include "maker/base/system/system_utils.hpp"
#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/authentication_data.hpp"

namespace quillora::subscription {

void SubscriptionTabTextUpdate::OnUpdate() {
    AuthenticationData& data = Account();
    _text.SetText(fmt::format(
        "Authentication provider: {}\nAuthentication Data:\n>Signed in: {}\n>Email added: {}\n"
        ">Anonymous User: {}\n>Pseudo ID: {}\n>Display Email: {}\n>Signed In Using Email: {}\n"
        ">Promotions Consent: {}\n>Newsletter Consent: {}\n>Device ID: {}",
        Authentication::authentication_provider, TrueOrFalse(data.signed_in.Value()),
        TrueOrFalse(data.email_added.Value()), TrueOrFalse(data.anonymous_user.Value()), data.pseudo_id.Value(),
        data.display_email.Value(), TrueOrFalse(data.signed_in_using_email.Value()),
        TrueOrFalse(data.promotions_consent.Value()), TrueOrFalse(data.newsletter_consent.Value()), data.device_id()));
}

SubscriptionTabButtonWithAction::SubscriptionTabButtonWithAction(std::string_view setting_name,
                                                                 engine::ui::Button& button) {
    button.Label()->SetText(setting_name);
    if (std::ranges::count(ACTIONS, setting_name) > 0) {
        button.Clicked.Subscribe(this, [name = std::string(setting_name)] { engine::Log::Info("{}", name); });
    }
}

} // namespace quillora::subscription
