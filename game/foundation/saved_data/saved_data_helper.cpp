/*
 * Turns the store's text into typed values and back, putting a fallback in place of a value that
 * cannot be used. Absent or blank text gives the fallback silently, while other text that does not
 * parse is logged first. Booleans travel as the ints 1 and 0 and so share the int checks.
 */
#include "game/foundation/saved_data/saved_data_helper.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace lumbrook {
namespace {

using quillora::SavedData;

} // namespace

// Call this only after reading a number has failed: any text still found under the key is then
// known to be unreadable. "abc" is logged, a blank value is not.
template <class Number>
Number SavedDataHelper::Defaulted(Key key, Number fallback) {
    if (!engine::Trim(SavedData::GetString(key)).empty()) {
        LogUnreadable(key);
    }
    return fallback;
}

std::string SavedDataHelper::AreaSaveKey(Key key, HubAreaType area) {
    // The key `ShopBagFood` in the area Home becomes "Area_Home_ShopBagFood".
    return fmt::format("{}_{}_{}", AREA_SAVE_KEY_PREFIX, engine::NameOf(area), std::string_view(key));
}

int SavedDataHelper::GetInt(Key key, int fallback) {
    const std::optional<int> value = engine::ParseInt(SavedData::GetString(key));
    return value ? *value : Defaulted(key, fallback);
}

void SavedDataHelper::SetInt(Key key, int value) {
    SavedData::SetInt(key, value);
}

double SavedDataHelper::GetDouble(Key key, double fallback) {
    // NaN marks a failed read because any ordinary number, 0 included, could be a real saved
    // value.
    const double value = SavedData::GetDouble(key, std::numeric_limits<double>::quiet_NaN());
    return std::isnan(value) ? Defaulted(key, fallback) : value;
}

void SavedDataHelper::SetDouble(Key key, double value) {
    SavedData::SetDouble(key, value);
}

bool SavedDataHelper::GetBool(Key key, bool fallback) {
    // Any int above 0 is true, so a stored 2 reads as true and -1 as false.
    return GetInt(key, fallback ? 1 : 0) > 0;
}

void SavedDataHelper::SetBool(Key key, bool value) {
    SetInt(key, value ? 1 : 0);
}

engine::Json SavedDataHelper::GetJson(Key key) {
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

void SavedDataHelper::SetJson(Key key, const engine::Json& json) {
    SavedData::SetJSON(key, json.Dump());
}

void SavedDataHelper::LogUnreadable(Key key) {
    engine::Log::Error("The saved value of {} cannot be read, using its default", std::string_view(key));
}

} // namespace lumbrook
