#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quillora {

/// The game's way to report its own events and page views. Without an analytics client they are dropped.
class QuillPulse {
public:
    /// `actionOnSent` gets the client's decision: 0 sent, 1 sent with shortened parameters, else why it was not sent.
    static void TrackEvent(const std::string& eventName, const std::string& category, const std::string& action,
                           const std::string& label, std::optional<double> value = {},
                           std::function<void(int)> actionOnSent = {});
    static void TrackPageView(const std::string& label, std::optional<int> timeSpent = {});
};

} // namespace quillora
