#pragma once

#include "engine/core/ordered_map.hpp"
#include "maker/analytics/events/send_result.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace quillora {
struct InstallRefererData;
}

namespace quillora::pulse {

enum class EventType { defaultEvent, customEvent };

/// An absent value counts as a parameter at the gate, but is not written.
using EventParameters = engine::OrderedMap<std::string, std::optional<std::string>>;

/// One analytics event. The first group of fields is set when it is tracked, the rest just before it is sent.
struct QuillPulseEvent {
    static constexpr std::string_view KEY_TIMESTAMP = "t";
    static constexpr std::string_view KEY_INSTALL_TIMESTAMP = "it";
    static constexpr std::string_view KEY_USER_ID = "uid";
    static constexpr std::string_view KEY_SESSION_NUMBER = "sn";
    static constexpr std::string_view KEY_APP_ID = "aid";
    static constexpr std::string_view KEY_APP_VERSION_CODE = "av";
    static constexpr std::string_view KEY_EVENT_NAME = "ev";
    static constexpr std::string_view KEY_COUNTRY = "c";
    static constexpr std::string_view KEY_PLATFORM = "p";
    static constexpr std::string_view KEY_DEVICE_ID = "did";
    static constexpr std::string_view KEY_MAJOR_VERSION = "tpmaj";
    static constexpr std::string_view KEY_MINOR_VERSION = "tpmin";
    static constexpr std::string_view KEY_INSTALL_SOURCE_NAME = "istn";
    static constexpr std::string_view KEY_INSTALL_SOURCE_MEDIUM = "istm";
    static constexpr std::string_view KEY_INSTALL_SOURCE_SOURCE = "ists";
    static constexpr std::string_view KEY_AB_TEST_ID = "abid";
    static constexpr std::string_view KEY_AB_TEST_VARIANT_ID = "abv";
    static constexpr std::string_view KEY_EVENT_PARAMETERS = "ep";
    static constexpr std::string_view KEY_USER_PARAMETERS = "up";
    /// The first capacity of the one text buffer in which every event writes its JSON, in characters.
    static constexpr std::size_t STRING_BUILDER_LENGTH = 256;

    /// Milliseconds since 1970 UTC, in decimal.
    std::string timeStamp{};
    std::string installTimeStamp{};
    /// On the client's clock.
    float realtimeSinceStartup = 0;
    std::int64_t userID = 0;
    EventParameters userParameters{};
    std::string sessionNumber{};
    std::string appID{};
    int appVersionCode = 0;
    std::optional<std::string> country{};
    int platform = 0;
    int majorVersion = 0;
    int minorVersion = 0;
    std::optional<std::string> installSourceName{};
    std::optional<std::string> installSourceMedium{};
    std::optional<std::string> installSourceSource{};
    std::string deviceID{};
    std::string eventName;
    std::optional<int> abTestId{};
    std::optional<int> abTestVariantId{};
    std::optional<EventParameters> eventParameters{};
    EventType eventType = EventType::defaultEvent;
    SendResultAction sendResultAction{};
    bool isTrimmed = false;

    /// One object with no spaces. The service wants every value as a text, numbers too. Every key and value is
    /// escaped once here, so that a quote or a line break in a label cannot spoil the batch.
    std::string ToJson() const;
    /// Writes nothing for an absent value; a comma comes before every written pair but the first.
    static void AddKeyValuePair(std::string_view key, const std::optional<std::string>& value, bool& isFirst);
    static void AddKeyValuePair(std::string_view key, const std::optional<EventParameters>& value, bool& isFirst);
    /// The pairs in the order they were added, between braces.
    static void AppendDictionary(const EventParameters& dictionary);
    void InvokeResultAction(SendResult result) const;
    void SetInstallSourceData(const std::optional<InstallRefererData>& data);

private:
    static std::string& StringBuilder();
};

/// An empty text stands for one that is not known.
std::optional<std::string> AbsentIfEmpty(std::string text);
/// In the pattern of a whole number and optional decimals ("0.##": at most two, with no trailing zeros).
std::string FormatDouble(double value, std::string_view pattern);

} // namespace quillora::pulse
