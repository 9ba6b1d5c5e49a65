#include "game/foundation/saved_data/saved_data_helper.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace lumbrook::SavedDataHelper {
namespace {

using quillora::SavedData;

/// For a key that gave no number, which is a fault unless it is absent.
template <class Number>
Number Defaulted(std::string_view key, Number fallback) {
    if (!engine::Trim(SavedData::GetString(key)).empty()) {
        LogUnreadable(key);
    }
    return fallback;
}

} // namespace

std::string AreaSaveKey(std::string_view key, HubAreaType area) {
    return fmt::format("{}_{}_{}", AREA_SAVE_KEY_PREFIX, engine::NameOf(area), key);
}

int GetInt(std::string_view key, int fallback) {
    const std::optional<int> value = engine::ParseInt(SavedData::GetString(key));
    return value ? *value : Defaulted(key, fallback);
}

void SetInt(std::string_view key, int value) {
    SavedData::SetInt(key, value);
}

double GetDouble(std::string_view key, double fallback) {
    const double value = SavedData::GetDouble(key, std::numeric_limits<double>::quiet_NaN());
    return std::isnan(value) ? Defaulted(key, fallback) : value;
}

void SetDouble(std::string_view key, double value) {
    SavedData::SetDouble(key, value);
}

bool GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) > 0;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

engine::Json GetJson(std::string_view key) {
    const std::string text = SavedData::GetJSON(key, "");
    if (engine::Trim(text).empty()) {
        return {};
    }
    std::optional<engine::Json> json = engine::Json::Parse(text);
    if (!json) {
        LogUnreadable(key);
        return {};
    }
    return std::move(*json);
}

void SetJson(std::string_view key, const engine::Json& json) {
    SavedData::SetJSON(key, json.Dump());
}

void LogUnreadable(std::string_view key) {
    engine::Log::Error("The saved value of {} cannot be read, using its default", key);
}

} // namespace lumbrook::SavedDataHelper
