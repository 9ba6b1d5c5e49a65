#pragma once

namespace quillora::subscription {

/// What the legal links in the club's texts do.
class TermsAndPrivacy {
public:
    static void OpenPrivacyPolicyLink();
    static void OpenTermsOfServiceLink();
};

} // namespace quillora::subscription
