#pragma once

#include <optional>
#include <string>

namespace quillora {

/// Decides whether the outside analytics SDK may collect. Pages, events and sessions of the older web analytics are
/// no longer sent anywhere; their calls stay so that callers need not change.
class GoogleAnalytics {
public:
    /// Only where the configuration names disabled countries and the player's is not one of them.
    static bool CanSendEvent();

    static void TrackPageview(const std::string& /*page*/) {}
    static void TrackEvent(const std::string& /*category*/, const std::string& /*action*/, const std::string& /*label*/,
                           int /*value*/) {}
    static void TrackGlobalSession() {}
    /// None: there is no web client to name.
    static std::optional<std::string> GenerateUserAgent() { return std::nullopt; }
};

} // namespace quillora
