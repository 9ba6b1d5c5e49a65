#include "maker/analytics/client/quill_pulse_config.hpp"

namespace quillora::pulse {

std::vector<EventConfig*> QuillPulseConfig::AllEvents() {
    std::vector<EventConfig*> events;
    events.reserve((defaultEvents ? defaultEvents->size() : 0) + customEvents.size());
    const auto add = [&events](std::vector<EventConfig>& list) {
        for (EventConfig& event : list) {
            events.push_back(&event);
        }
    };
    if (defaultEvents) {
        add(*defaultEvents);
    }
    add(customEvents);
    return events;
}

void QuillPulseConfig::UpdateEventThrottling() {
    if (!eventThrottlingEnabled) {
        return;
    }
    for (EventConfig* event : AllEvents()) {
        event->SetThrottlingParameters(eventThrottlingWindow, eventThrottlingThreshold);
    }
}

} // namespace quillora::pulse
