#pragma once

#include "maker/analytics/client/install_identity.hpp"
#include "maker/analytics/client/quill_pulse_config.hpp"
#include "maker/analytics/events/quill_pulse_event.hpp"

#include <span>

namespace quillora::pulse {

/// Gates events by the configuration, completes them and posts them. Nothing is retried. A result callback may track
/// further events.
class EventSender {
public:
    EventSender(QuillPulseConfig& config, const InstallIdentity& identity) : _config(config), _identity(identity) {}

    /// One POST for this event alone.
    void SendEvent(QuillPulseEvent event);
    /// One POST for all that pass. Where a limit bites, the newest win.
    void TrySendCachedEvents(std::vector<QuillPulseEvent> cachedEvents);

private:
    /// Reports a refusal to the event; counts an event that passes.
    bool CanSendEvent(const QuillPulseEvent& event);
    void PopulateEvent(QuillPulseEvent& event) const;
    std::string GeneratePostParam(std::span<const QuillPulseEvent> events) const;
    void RequestAsync(std::string body) const;

    QuillPulseConfig& _config;
    const InstallIdentity& _identity;
};

} // namespace quillora::pulse
