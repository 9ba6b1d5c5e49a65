#pragma once

#include <array>

#include "maker/club/accounts/authentication_data_value.hpp"

namespace quillora::subscription {

/// The saved account. It holds no password and no token.
class AuthenticationData {
public:
    // The keys of the values, the same in the saved data and in the shared storage.
    static constexpr const char* SIGNED_IN_KEY = "subscription_signed_in";
    static constexpr const char* ANONYMOUS_USER_KEY = "subscription_anonymous_user";
    static constexpr const char* EMAIL_ADDED_KEY = "subscription_email_added";
    static constexpr const char* SIGNED_IN_WITH_EMAIL_KEY = "subscription_signed_in_with_email";
    static constexpr const char* PROMOTIONS_CONSENT_KEY = "subscription_promotions_consent";
    static constexpr const char* NEWSLETTER_CONSENT_KEY = "subscription_newsletter_consent";
    static constexpr const char* PSEUDO_ID_KEY = "subscription_pseudo_id";
    static constexpr const char* DISPLAY_EMAIL_KEY = "subscription_display_email";

    bool signed_in() { return signed_in_value.Value(); }
    void signed_in(bool flag) { signed_in_value.SetValue(flag); }
    bool anonymous_user() { return anonymous_user_value.Value(); }
    void anonymous_user(bool flag) { anonymous_user_value.SetValue(flag); }
    /// An address for feedback is on file.
    bool email_added() { return email_added_value.Value(); }
    void email_added(bool flag) { email_added_value.SetValue(flag); }
    bool signed_in_using_email() { return signed_in_with_email_value.Value(); }
    void signed_in_using_email(bool flag) { signed_in_with_email_value.SetValue(flag); }
    bool promotions_consent() { return promotions_consent_value.Value(); }
    void promotions_consent(bool flag) { promotions_consent_value.SetValue(flag); }
    bool newsletter_consent() { return newsletter_consent_value.Value(); }
    void newsletter_consent(bool flag) { newsletter_consent_value.SetValue(flag); }
    const std::string& pseudo_id() { return pseudo_id_value.Value(); }
    void pseudo_id(const std::string& text) { pseudo_id_value.SetValue(text); }
    /// Empty unless it is an e-mail account.
    const std::string& display_email() { return display_email_value.Value(); }
    void display_email(const std::string& text) { display_email_value.SetValue(text); }

    engine::Event<bool>& OnSignedInStateChanged = signed_in_value.OnValueChanged;
    engine::Event<bool>& OnAnonymousUserValueChanged = anonymous_user_value.OnValueChanged;
    engine::Event<bool>& OnEmailAddedValueChanged = email_added_value.OnValueChanged;
    engine::Event<bool>& OnSignedInUsingEmailValueChanged = signed_in_with_email_value.OnValueChanged;
    engine::Event<const std::string&>& OnPseudoIdChanged = pseudo_id_value.OnValueChanged;
    engine::Event<const std::string&>& OnEmailAddressChanged = display_email_value.OnValueChanged;

    /// The device id that the sign-in keeps; empty until the phone's plugin has answered.
    const std::string& device_id() const;

    /// Every value has heard from the shared storage.
    bool IsSynchronized();
    void Clear();

private:
    auto Flags() {
        return std::array{&signed_in_value,          &anonymous_user_value,
                          &email_added_value,        &signed_in_with_email_value,
                          &promotions_consent_value, &newsletter_consent_value};
    }

    // One value object per key; each property and event above reaches its object.
    AuthenticationDataBoolValue signed_in_value{SIGNED_IN_KEY};
    AuthenticationDataBoolValue anonymous_user_value{ANONYMOUS_USER_KEY};
    AuthenticationDataBoolValue email_added_value{EMAIL_ADDED_KEY};
    AuthenticationDataBoolValue signed_in_with_email_value{SIGNED_IN_WITH_EMAIL_KEY};
    AuthenticationDataBoolValue promotions_consent_value{PROMOTIONS_CONSENT_KEY};
    AuthenticationDataBoolValue newsletter_consent_value{NEWSLETTER_CONSENT_KEY};
    AuthenticationDataStringValue pseudo_id_value{PSEUDO_ID_KEY};
    AuthenticationDataStringValue display_email_value{DISPLAY_EMAIL_KEY};
};

/// The first call starts the synchronisation with the shared storage.
AuthenticationData& Account();

} // namespace quillora::subscription
