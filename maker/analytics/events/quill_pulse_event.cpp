#include "maker/analytics/events/quill_pulse_event.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/json.hpp"
#include "maker/base/native/installs/install_referer_data.hpp"
#include "maker/base/system/short_number.hpp"

namespace quillora::pulse {
namespace {

using engine::Json;

constexpr std::string_view KEY_TIMESTAMP = "t";
constexpr std::string_view KEY_INSTALL_TIMESTAMP = "it";
constexpr std::string_view KEY_USER_ID = "uid";
constexpr std::string_view KEY_SESSION_NUMBER = "sn";
constexpr std::string_view KEY_APP_ID = "aid";
constexpr std::string_view KEY_APP_VERSION_CODE = "av";
constexpr std::string_view KEY_EVENT_NAME = "ev";
constexpr std::string_view KEY_COUNTRY = "c";
constexpr std::string_view KEY_PLATFORM = "p";
constexpr std::string_view KEY_DEVICE_ID = "did";
constexpr std::string_view KEY_MAJOR_VERSION = "tpmaj";
constexpr std::string_view KEY_MINOR_VERSION = "tpmin";
constexpr std::string_view KEY_INSTALL_SOURCE_NAME = "istn";
constexpr std::string_view KEY_INSTALL_SOURCE_MEDIUM = "istm";
constexpr std::string_view KEY_INSTALL_SOURCE_SOURCE = "ists";
constexpr std::string_view KEY_AB_TEST_ID = "abid";
constexpr std::string_view KEY_AB_TEST_VARIANT_ID = "abv";
constexpr std::string_view KEY_EVENT_PARAMETERS = "ep";
constexpr std::string_view KEY_USER_PARAMETERS = "up";

void AddKeyValuePair(Json& json, std::string_view key, const auto& value) {
    json.Set(key, fmt::format("{}", value));
}

void AddKeyValuePair(Json& json, std::string_view key, const EventParameters& dictionary);

template <class T>
void AddKeyValuePair(Json& json, std::string_view key, const std::optional<T>& value) {
    if (value) {
        AddKeyValuePair(json, key, *value);
    }
}

void AddKeyValuePair(Json& json, std::string_view key, const EventParameters& dictionary) {
    Json& object = json.Set(key, Json::Object());
    for (const auto& [name, value] : dictionary) {
        AddKeyValuePair(object, name, value);
    }
}

} // namespace

Json QuillPulseEvent::ToJson() const {
    Json json;
    AddKeyValuePair(json, KEY_TIMESTAMP, timeStamp);
    AddKeyValuePair(json, KEY_INSTALL_TIMESTAMP, installTimeStamp);
    AddKeyValuePair(json, KEY_USER_ID, userID);
    AddKeyValuePair(json, KEY_SESSION_NUMBER, sessionNumber);
    AddKeyValuePair(json, KEY_APP_ID, appID);
    AddKeyValuePair(json, KEY_APP_VERSION_CODE, appVersionCode);
    AddKeyValuePair(json, KEY_EVENT_NAME, eventName);
    AddKeyValuePair(json, KEY_COUNTRY, country);
    AddKeyValuePair(json, KEY_PLATFORM, platform);
    AddKeyValuePair(json, KEY_DEVICE_ID, deviceID);
    AddKeyValuePair(json, KEY_MAJOR_VERSION, majorVersion);
    AddKeyValuePair(json, KEY_MINOR_VERSION, minorVersion);
    AddKeyValuePair(json, KEY_INSTALL_SOURCE_NAME, installSourceName);
    AddKeyValuePair(json, KEY_INSTALL_SOURCE_MEDIUM, installSourceMedium);
    AddKeyValuePair(json, KEY_INSTALL_SOURCE_SOURCE, installSourceSource);
    AddKeyValuePair(json, KEY_AB_TEST_ID, abTestId);
    AddKeyValuePair(json, KEY_AB_TEST_VARIANT_ID, abTestVariantId);
    AddKeyValuePair(json, KEY_EVENT_PARAMETERS, eventParameters);
    AddKeyValuePair(json, KEY_USER_PARAMETERS, userParameters);
    return json;
}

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

std::string FormatDouble(double value) {
    return ShortNumber(value, 10);
}

} // namespace quillora::pulse
