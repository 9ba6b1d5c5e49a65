#pragma once

#include <array>

#include "maker/club/accounts/authentication_data_value.hpp"

namespace quillora::subscription {

/// The saved account. It holds no password and no token.
class AuthenticationData {
public:
    AuthenticationDataBoolValue signed_in{"subscription_signed_in"};
    AuthenticationDataBoolValue anonymous_user{"subscription_anonymous_user"};
    /// An address for feedback is on file.
    AuthenticationDataBoolValue email_added{"subscription_email_added"};
    AuthenticationDataBoolValue signed_in_using_email{"subscription_signed_in_with_email"};
    AuthenticationDataBoolValue promotions_consent{"subscription_promotions_consent"};
    AuthenticationDataBoolValue newsletter_consent{"subscription_newsletter_consent"};
    AuthenticationDataStringValue pseudo_id{"subscription_pseudo_id"};
    /// Empty unless it is an e-mail account.
    AuthenticationDataStringValue display_email{"subscription_display_email"};

    engine::Event<bool>& OnSignedInStateChanged = signed_in.OnValueChanged;
    engine::Event<bool>& OnAnonymousUserValueChanged = anonymous_user.OnValueChanged;
    engine::Event<bool>& OnEmailAddedValueChanged = email_added.OnValueChanged;
    engine::Event<bool>& OnSignedInUsingEmailValueChanged = signed_in_using_email.OnValueChanged;
    engine::Event<const std::string&>& OnPseudoIdChanged = pseudo_id.OnValueChanged;
    engine::Event<const std::string&>& OnEmailAddressChanged = display_email.OnValueChanged;

    /// The device id that the sign-in keeps; empty until the phone's plugin has answered.
    const std::string& device_id() const;

    /// Every value has heard from the shared storage.
    bool IsSynchronized();
    void Clear();

private:
    auto Flags() {
        return std::array{&signed_in,          &anonymous_user,    &email_added, &signed_in_using_email,
                          &promotions_consent, &newsletter_consent};
    }
};

/// The first call starts the synchronisation with the shared storage.
AuthenticationData& Account();

} // namespace quillora::subscription
