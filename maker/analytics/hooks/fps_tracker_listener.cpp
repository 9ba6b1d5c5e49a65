/*
 * Sends frame rate events at the play times listed in the client's configuration. The list is read
 * when the client is initialised, and Track then moves an index through it. Until the list exists,
 * and after its last entry, CanSendEvent is false and nothing goes out.
 */
#include "maker/analytics/hooks/fps_tracker_listener.hpp"

#include "engine/core/strings.hpp"
#include "maker/analytics/events/default_events.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"

namespace quillora::pulse {

void FPSTrackerListener::Init() {
    static FPSTrackerListener listener;
    FPSTrackerController::SetFpsTracker(listener);
}

// A listener made after onInitialized was raised would wait in vain for it, so it loads its times
// directly instead.
FPSTrackerListener::FPSTrackerListener() {
    if (QuillPulseWrapper::IsInitialized()) {
        OnQuillPulseLoaded();
    } else {
        QuillPulseWrapper::onInitialized.Subscribe(this, &FPSTrackerListener::OnQuillPulseLoaded);
    }
}

bool FPSTrackerListener::CanSendEvent() const {
    return tracked_on && currently_tracked_index < std::ssize(*tracked_on);
}

// With the times 60;300, a first call at second 310 uses up the 60 and the next call the 300. With
// 60;30, the 30 waits behind the 60.
void FPSTrackerListener::Track(int second, int totalFps, int minuteFps) {
    // One due time a report at the most, so that the times are used in the list's order.
    if (CanSendEvent() && second >= (*tracked_on)[currently_tracked_index]) {
        ++currently_tracked_index;
        DefaultEvents::TrackFPS(second, totalFps, minuteFps);
    }
}

void FPSTrackerListener::OnQuillPulseLoaded() {
    QuillPulseWrapper::onInitialized.Unsubscribe(this);
    const std::optional<std::string> values = GetAnalyticsValues();
    if (!values) {
        return;
    }
    tracked_on.emplace();
    for (const std::string& piece : engine::Split(*values, ";")) {
        // Pieces that are no number are skipped: 60;x;120 gives two due times.
        if (const auto second = engine::ParseInt(piece)) {
            tracked_on->push_back(*second);
        }
    }
}

std::optional<std::string> FPSTrackerListener::GetAnalyticsValues() {
    const EventConfig* entry = QuillPulseWrapper::GetConfigForEvent(DefaultEvents::EVENT_NAME_FPS);
    if (!entry || std::ranges::find(entry->pr, "tracked_on", &KeyValue::k) == entry->pr.end()) {
        return std::nullopt;
    }
    return entry->GetString("tracked_on");
}

} // namespace quillora::pulse
