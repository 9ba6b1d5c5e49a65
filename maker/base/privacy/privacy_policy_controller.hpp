#pragma once

#include "maker/base/browser/browser_plugin.hpp"

#include <string>

namespace quillora {

/// Shows the privacy policy in the in-app browser, or the packed page when it cannot be reached.
class PrivacyPolicyController {
public:
    /// Set while the page is open.
    static inline bool state = false;
    /// The browser's defaults, with navigation on or off.
    static constexpr DisplayOptions options_navigation_enabled{.navigation_enabled = true};
    static constexpr DisplayOptions options_navigation_disabled{.navigation_enabled = false};

    /// Does nothing while the page or the club's panel is open.
    static void Show();
    static bool IsOpen();
    static std::string GetPrivacyPolicyURL();
};

} // namespace quillora
