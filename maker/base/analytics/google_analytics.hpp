#pragma once

namespace quillora {

/// Decides whether the outside analytics SDK may collect.
class GoogleAnalytics {
public:
    /// Only where the configuration names disabled countries and the player's is not one of them.
    static bool CanSendEvent();
};

} // namespace quillora
