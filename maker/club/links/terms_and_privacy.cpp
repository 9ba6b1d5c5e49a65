/*
 * Opens the two legal pages through LinkOpener, in the in-app browser, as neither call asks for an
 * external one.
 */
#include "maker/club/links/terms_and_privacy.hpp"

#include "maker/base/config/app_config.hpp"
#include "maker/club/config/club_settings.hpp"
#include "maker/club/links/link_opener.hpp"

namespace quillora::subscription {

void TermsAndPrivacy::OpenPrivacyPolicyLink() {
    // The settings may not be set yet, and an empty link counts as none; both fall back to the
    // club's site.
    const bool isConfigured = AppConfig::settings && !AppConfig::settings->privacy_policy_link.empty();
    LinkOpener::TryOpen(isConfigured ? AppConfig::settings->privacy_policy_link
                                     : ClubSettings::Current().site_url + "/privacy_policy/embeded");
}

void TermsAndPrivacy::OpenTermsOfServiceLink() {
    LinkOpener::TryOpen(ClubSettings::Current().site_url + "/terms");
}

} // namespace quillora::subscription
