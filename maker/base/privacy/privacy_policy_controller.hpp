#pragma once

#include <string>

namespace quillora {

/// Shows the privacy policy in the in-app browser, or the packed page when it cannot be reached.
class PrivacyPolicyController {
public:
    /// Does nothing while the page or the club's panel is open.
    static void Show();
    static bool IsOpen();
    static std::string GetPrivacyPolicyURL();
};

} // namespace quillora
