/*
 * Checks events against the session's and the event's limits, fills in the install and session
 * data, and posts them as JSON. Single and cached events take the same path: `CanSendEvent`,
 * `PopulateEvent`, `GeneratePostParam`, then `RequestAsync`. Every event's result action is told
 * the outcome, by `Refuse` or after the body is built.
 */
#include "maker/analytics/client/event_sender.hpp"

#include "engine/net/http.hpp"
#include "maker/analytics/client/logger.hpp"
#include "maker/analytics/debug/quill_pulse_package_versions.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"
#include "maker/base/config/generator_constants.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <ranges>

namespace quillora::pulse {
namespace {

// Returns `false` so that each check in `CanSendEvent` can log, notify and leave in one statement.
bool Refuse(const QuillPulseEvent& event, SendResult result, std::string_view why) {
    Logger::LogError(fmt::format("QuillPulseWrapper::CanSendEvent(QuillPulseEvent) - {}, {}", event.eventName, why));
    event.InvokeResultAction(result);
    return false;
}

} // namespace

void EventSender::SendEvent(QuillPulseEvent event) {
    if (!CanSendEvent(event)) {
        return;
    }
    PopulateEvent(event);
    std::string body = GeneratePostParam({&event, 1});
    // Success means that the event was accepted and written into the body. It is told before the
    // request starts, and the response is only logged.
    event.InvokeResultAction(SendResult::Success);
    Logger::LogInfo("QuillPulseWrapper::SendEvent(QuillPulseEvent) - " + event.eventName + ", event sent.");
    RequestAsync(std::move(body));
}

void EventSender::TrySendCachedEvents(std::vector<QuillPulseEvent> cachedEvents) {
    std::vector<QuillPulseEvent> batch;
    // Goes from the last event to the first, so that when a send limit runs short the later events
    // get what is left. With two sends left for a name and cached events a, b and c of that name,
    // c and b pass and a is refused; the reversal below puts b before c again.
    for (QuillPulseEvent& event : std::views::reverse(cachedEvents)) {
        if (CanSendEvent(event)) {
            PopulateEvent(batch.emplace_back(std::move(event)));
        }
    }
    std::ranges::reverse(batch);
    Logger::LogInfo(fmt::format("QuillPulseWrapper::TrySendCachedEvents() - sending {} events", batch.size()));
    if (batch.empty()) {
        return;
    }
    // Built before the result actions run, so nothing they do can alter the text that is sent.
    std::string body = GeneratePostParam(batch);
    for (const QuillPulseEvent& event : batch) {
        event.InvokeResultAction(SendResult::Success);
    }
    RequestAsync(std::move(body));
}

// A pass also counts against the entry's limits, so call this once for each event that is to be
// sent.
bool EventSender::CanSendEvent(const QuillPulseEvent& event) {
    const float now = QuillPulseWrapper::RealtimeSinceStartup();
    // Measured when sending, not when the event happened: an early event that waited in the cache
    // is refused too once the session has passed the limit.
    if (now > _config.maxSessionLength) {
        return Refuse(event, SendResult::FailedSessionTooLong, "Session is too long!");
    }
    if (event.eventType == EventType::defaultEvent && !_config.defaultEventsEnabled) {
        return Refuse(event, SendResult::FailedEventTypeDisabled, "Default events disabled!");
    }
    if (event.eventType == EventType::customEvent && !_config.customEventsEnabled) {
        return Refuse(event, SendResult::FailedEventTypeDisabled, "Custom events disabled!");
    }
    EventConfig* entry = QuillPulseWrapper::GetConfigForEvent(event.eventName);
    if (!entry) {
        return Refuse(event, SendResult::FailedEventConfigDoesNotExist, "Cannot send event!\nEvent config is null");
    }
    if (const SendResult result = entry->CanSend(_identity.userEventsPercentage); result != SendResult::Success) {
        return Refuse(event, result, fmt::format("Cannot send event!\n{}", engine::NameOf(result)));
    }
    // With `mp` 5, five parameters pass and six are refused; 0 allows none and a negative value
    // any number. The check stands before the counting, so a refused event uses up no send.
    if (entry->mp >= 0 && event.eventParameters && std::ssize(*event.eventParameters) > entry->mp) {
        return Refuse(event, SendResult::FailedParameterCountExceeded,
                      "Cannot send event! Optional parameters count is higher than allowed!");
    }
    entry->UpdateStats(event.realtimeSinceStartup, now);
    return true;
}

void EventSender::PopulateEvent(QuillPulseEvent& event) const {
    event.SetInstallSourceData(_identity.installSource);
    event.installTimeStamp = _identity.installTimestamp;
    event.appID = GeneratorConstants::APP_ID;
    event.appVersionCode = _identity.appVersion;
    event.sessionNumber = SavedData::session_num;
    event.country = _config.country;
    event.platform = _config.platformId;
    event.majorVersion = QuillPulsePackageVersions::GetMajorVersion();
    event.minorVersion = QuillPulsePackageVersions::GetMinorVersion();
    event.userID = _identity.userID;
    event.abTestId = _identity.abTestId;
    event.abTestVariantId = _identity.abTestVariantId;
    event.deviceID = _identity.deviceId;
    // Uses the event's own time, so a cached event keeps the moment it happened. The sum is in
    // milliseconds, with `_config.timestamp` as the moment when the client's clock read 0: an
    // event at 12.5 seconds adds 12500.
    event.timeStamp = _config.timestamp + static_cast<std::int64_t>(event.realtimeSinceStartup * 1000.0F);
    event.userParameters = {{"m", "n"}};
}

std::string EventSender::GeneratePostParam(std::span<const QuillPulseEvent> events) const {
    std::string body = "{";
    if (!_config.value_schema.empty()) {
        body += fmt::format(R"("value_schema": {},)", engine::Json(_config.value_schema).Dump());
    }
    body += R"("records": [)";
    std::string_view separator;
    for (const QuillPulseEvent& event : events) {
        // `std::exchange` yields the empty separator for the first event and a comma from then on,
        // so two events give {"value":...},{"value":...} with no trailing comma.
        body += fmt::format(R"({}{{"value":{}}})", std::exchange(separator, ","), event.ToJson().Dump());
    }
    return body + "]}";
}

void EventSender::RequestAsync(std::string body) const {
    // Logged first, because the next statement moves `body` away.
    Logger::LogRequest("QuillPulseWrapper::RequestAsync(String)\n" + body);
    engine::Http::Send({.url = _config.trackingEndpoint, .json = std::move(body)},
                       [](const engine::HttpResponse& response) {
                           Logger::LogInfo("QuillPulseWrapper::RequestAsync(String) Response:\n" + response.body);
                       });
}

} // namespace quillora::pulse
