/*
 * Hands the game's reports straight to `QuillPulseListener`, so that callers need not know the
 * receiver's interface.
 */
#include "maker/base/analytics/quill_pulse.hpp"

#include "maker/base/analytics/quill_pulse_listener.hpp"

namespace quillora {

void QuillPulse::TrackEvent(const std::string& eventName, const std::string& category, const std::string& action,
                            const std::string& label, std::optional<double> value,
                            std::function<void(int)> actionOnSent) {
    // A missing `value` is passed on as missing, which the receiver can tell from a zero.
    QuillPulseListener::TrackCustomEvent(eventName, category, action, label, value, std::move(actionOnSent));
}

void QuillPulse::TrackPageView(const std::string& label, std::optional<int> timeSpent) {
    QuillPulseListener::TrackPageView(label, timeSpent);
}

} // namespace quillora
