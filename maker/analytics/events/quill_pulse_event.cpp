/*
 * Turns one analytics event into JSON text and tells its sender how sending went. ToJson writes
 * its pairs through AddKeyValuePair into one static buffer that all events share, then returns a
 * copy of it. The comma flag travels by reference through these calls, and a nested dictionary
 * starts a flag of its own. Because the buffer is shared and cleared at the start, one event must
 * be finished before the next begins, and two threads must not write at once.
 */
#include "maker/analytics/events/quill_pulse_event.hpp"

#include "engine/core/log.hpp"
#include "maker/analytics/events/default_events.hpp"
#include "maker/base/native/installs/install_referer_data.hpp"
#include "maker/base/system/short_number.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quillora::pulse {
namespace {

std::optional<std::string> Text(std::integral auto number) {
    return std::to_string(number);
}

std::optional<std::string> Text(const std::optional<int>& number) {
    return number ? Text(*number) : std::nullopt;
}

void AppendQuoted(std::string& builder, std::string_view text) {
    builder += '"';
    builder += DefaultEvents::EscapeStringForJson(text);
    builder += '"';
}

// The exchange reads the flag and lowers it in one step. With the flag up, the key t gives "t":
// and the key it after that gives ,"it": with its comma in front.
void AppendKey(std::string& builder, std::string_view key, bool& isFirst) {
    if (!std::exchange(isFirst, false)) {
        builder += ',';
    }
    AppendQuoted(builder, key);
    builder += ':';
}

} // namespace

std::string& QuillPulseEvent::StringBuilder() {
    static std::string builder = [] {
        std::string text;
        text.reserve(STRING_BUILDER_LENGTH);
        return text;
    }();
    return builder;
}

std::string QuillPulseEvent::ToJson() const {
    std::string& builder = StringBuilder();
    builder.clear();
    builder += '{';
    bool isFirst = true;
    // Plain texts turn into present optionals, so an empty one is still written, as "t":"". Only a
    // real std::nullopt, such as an unknown country, leaves its key out.
    AddKeyValuePair(KEY_TIMESTAMP, timeStamp, isFirst);
    AddKeyValuePair(KEY_INSTALL_TIMESTAMP, installTimeStamp, isFirst);
    AddKeyValuePair(KEY_USER_ID, Text(userID), isFirst);
    AddKeyValuePair(KEY_SESSION_NUMBER, sessionNumber, isFirst);
    AddKeyValuePair(KEY_APP_ID, appID, isFirst);
    AddKeyValuePair(KEY_APP_VERSION_CODE, Text(appVersionCode), isFirst);
    AddKeyValuePair(KEY_EVENT_NAME, eventName, isFirst);
    AddKeyValuePair(KEY_COUNTRY, country, isFirst);
    AddKeyValuePair(KEY_PLATFORM, Text(platform), isFirst);
    AddKeyValuePair(KEY_DEVICE_ID, deviceID, isFirst);
    AddKeyValuePair(KEY_MAJOR_VERSION, Text(majorVersion), isFirst);
    AddKeyValuePair(KEY_MINOR_VERSION, Text(minorVersion), isFirst);
    AddKeyValuePair(KEY_INSTALL_SOURCE_NAME, installSourceName, isFirst);
    AddKeyValuePair(KEY_INSTALL_SOURCE_MEDIUM, installSourceMedium, isFirst);
    AddKeyValuePair(KEY_INSTALL_SOURCE_SOURCE, installSourceSource, isFirst);
    AddKeyValuePair(KEY_AB_TEST_ID, Text(abTestId), isFirst);
    AddKeyValuePair(KEY_AB_TEST_VARIANT_ID, Text(abTestVariantId), isFirst);
    AddKeyValuePair(KEY_EVENT_PARAMETERS, eventParameters, isFirst);
    // The user parameters are wrapped as present, so an empty dictionary still gives "up":{},
    // unlike absent event parameters, whose key is left out.
    AddKeyValuePair(KEY_USER_PARAMETERS, std::optional(userParameters), isFirst);
    builder += '}';
    return builder;
}

void QuillPulseEvent::AddKeyValuePair(std::string_view key, const std::optional<std::string>& value, bool& isFirst) {
    if (value) {
        std::string& builder = StringBuilder();
        AppendKey(builder, key, isFirst);
        AppendQuoted(builder, *value);
    }
}

void QuillPulseEvent::AddKeyValuePair(std::string_view key, const std::optional<EventParameters>& value,
                                      bool& isFirst) {
    if (value) {
        AppendKey(StringBuilder(), key, isFirst);
        AppendDictionary(*value);
    }
}

void QuillPulseEvent::AppendDictionary(const EventParameters& dictionary) {
    StringBuilder() += '{';
    bool isFirst = true;
    for (const auto& [key, value] : dictionary) {
        AddKeyValuePair(key, value, isFirst);
    }
    StringBuilder() += '}';
}

// Only a plain success is turned into the trimmed one; a refusal of a trimmed event keeps its own
// reason.
void QuillPulseEvent::InvokeResultAction(SendResult result) const {
    if (result == SendResult::Success && isTrimmed) {
        result = SendResult::SuccessTrimmed;
    }
    if (sendResultAction) {
        // One caller's failure must not cost the rest of a batch.
        engine::Guarded([&] { sendResultAction(result); });
    }
}

void QuillPulseEvent::SetInstallSourceData(const std::optional<InstallRefererData>& data) {
    const InstallRefererData source = data.value_or(InstallRefererData{});
    installSourceName = AbsentIfEmpty(source.name);
    installSourceMedium = AbsentIfEmpty(source.medium);
    installSourceSource = AbsentIfEmpty(source.source);
}

std::optional<std::string> AbsentIfEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// Counts the # signs after the point: "0.##" gives 2 and goes to ShortNumber, while "0" and "0.00"
// give 0 and the value is rounded to a whole number, so 3.7 becomes 4.
std::string FormatDouble(double value, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const auto decimals = point == std::string_view::npos ? 0 : std::ranges::count(pattern.substr(point), '#');
    return decimals == 0 ? fmt::format("{:.0f}", value) : ShortNumber(value, static_cast<int>(decimals));
}

} // namespace quillora::pulse
