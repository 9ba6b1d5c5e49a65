#include "maker/analytics/hooks/fps_tracker_listener.hpp"

#include "engine/core/strings.hpp"
#include "maker/analytics/events/default_events.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"

namespace quillora::pulse {
namespace {

std::string GetAnalyticsValues() {
    const EventConfig* entry = QuillPulseWrapper::GetConfigForEvent(DefaultEvents::EVENT_NAME_FPS);
    return entry ? entry->GetString("tracked_on") : "";
}

} // namespace

void FPSTrackerListener::Init() {
    static FPSTrackerListener listener;
    if (QuillPulseWrapper::IsInitialized()) {
        listener.OnQuillPulseLoaded();
    } else {
        QuillPulseWrapper::onInitialized.Subscribe(engine::Owner::Process(), [] { listener.OnQuillPulseLoaded(); });
    }
    FPSTrackerController::SetFpsTracker(listener);
}

void FPSTrackerListener::Track(int second, int totalFps, int minuteFps) {
    if (CanSendEvent() && second >= _trackedOn.front()) {
        _trackedOn.pop_front();
        DefaultEvents::TrackFPS(second, totalFps, minuteFps);
    }
}

void FPSTrackerListener::OnQuillPulseLoaded() {
    for (const std::string& piece : engine::Split(GetAnalyticsValues(), ";")) {
        if (const auto second = engine::ParseInt(piece)) {
            _trackedOn.push_back(*second);
        }
    }
}

} // namespace quillora::pulse
