#pragma once

#include "engine/time/date_time.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quillora {

/// What the maker's packages need to know of the app and the device.
class SystemUtils {
public:
    /// How far ahead of now a saved date may lie: seven days.
    static constexpr double MAX_DATE_DIFF_SECONDS = 604800;
    /// The regional format that last read a date; the device's format rarely changes, so it is tried first.
    static inline std::optional<std::string_view> current_culture;

    /// The given id or the app's own, without a leading "air."; a stand-in on a Windows desktop, which has none.
    static std::string GetBundleID(std::string_view bundle_id = {});
    static const std::string& GetAppVersion();
    /// Two letters; "en" for a language that the maker's servers do not know.
    static std::string GetSystemLanguageISOCode();

    /// "1.2.3" gives 1002003; -1 if a part is no integer or the code overflows.
    static int ConvertVersionStringToCode(std::string_view version);
    /// 1002003 gives "1_2_3".
    static std::string ConvertVersionCodeToString(int code);

    /// Reads a date that may have been written under another regional format, and validates it. Each format that does
    /// not fit is logged.
    static engine::DateTime DateTimeParse(std::string_view text,
                                          engine::DateTime fallback = engine::DateTime::UtcNow());
    /// Saved dates do not lie a week ahead: one that does probably had its day and month mixed up.
    static engine::DateTime GetValidatedDate(engine::DateTime date, engine::DateTime fallback);

    /// The shortest text that reads back as the same value; empty for none.
    static std::string ConvertDoubleNullableToString(std::optional<double> value);
    static double ConvertDoubleNullableToDouble(std::optional<double> value) { return value.value_or(0); }
    static std::string ConvertIntegerNullableToString(std::optional<int> value);
    static int ConvertIntegerNullableToInteger(std::optional<int> value) { return value.value_or(0); }

    /// Capital letters and digits. For ids, not for secrets.
    static std::string RandomString(int length);
};

class PlatformUtils {
public:
    /// The name under which the maker's servers know this build.
    /// The argument is for builds that cannot tell; this one always can.
    static std::string GetCurrentPlatformName(std::string_view default_value = {}) {
        static_cast<void>(default_value);
        return "android";
    }
};

/// A flag as the logs and the debug console spell it.
constexpr std::string_view TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

} // namespace quillora
