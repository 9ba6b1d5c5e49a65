/*
 * Supplies the app's identity and language, converts version numbers, and reads dates whose
 * regional format is unknown. A date is tried as ISO 8601, then in the remembered pattern, then in
 * the others, each combined with several clock formats. The first reading that fits is checked
 * against the current time and may have its day and month swapped. The id and the version come
 * from `BaseSettings::Current()` at each call, so they are right only once the app has filled it
 * in.
 */
#include "maker/base/system/system_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/device.hpp"
#include "maker/base/startup/base_settings.hpp"

#include <algorithm>
#include <ctime>

namespace quillora {
namespace {

using engine::DateTime;
using engine::Log;

// Each part takes three decimal digits, so parts must stay below 1000 to keep codes distinct:
// "1.1000" and "2.0" both give 2000.
constexpr int VERSION_PART_LIMIT = 1000;
constexpr std::string_view ID_SYMBOLS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// By the device's language, in the engine's order; the languages after these have no code of their own here.
constexpr std::string_view LANGUAGE_CODES[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                               "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                               "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                               "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

/// The world's numeric date orders and clocks, in the order in which they are tried.
constexpr std::string_view DATE_PATTERNS[] = {"%m/%d/%Y", "%d/%m/%Y", "%d.%m.%Y", "%Y/%m/%d", "%Y.%m.%d", "%d-%m-%Y"};
// The empty entry matches a date without a time. Because the whole text must be used up, a shorter
// clock format cannot cut off the seconds of a longer one.
constexpr std::string_view TIME_PATTERNS[] = {"", " %H:%M:%S", " %I:%M:%S %p", " %H.%M.%S", " %H:%M"};

// Parsing checks day and month separately, so 30 February gets this far; `date.ok()` turns it
// away.
std::optional<DateTime> FromCalendarIfValid(const engine::CalendarTime& time) {
    using namespace std::chrono;
    const year_month_day date(year(time.year), month(static_cast<unsigned>(time.month)),
                              day(static_cast<unsigned>(time.day)));
    return date.ok() ? std::optional(DateTime::FromCalendar(time)) : std::nullopt;
}

std::optional<DateTime> ParseRegionalDate(const std::string& text, std::string_view date_pattern) {
    for (const std::string_view time_pattern : TIME_PATTERNS) {
        std::tm fields{};
        const char* end = strptime(text.c_str(), fmt::format("{}{}", date_pattern, time_pattern).c_str(), &fields);
        // `strptime` stops where its pattern ends, so text left over means that this clock format
        // does not fit and the next one is tried.
        if (end && *end == '\0') {
            // `tm` counts years from 1900 and months from 0, so 2024 arrives as 124 and March as
            // 2. An impossible calendar date ends the search for this pattern.
            return FromCalendarIfValid({fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                                        fields.tm_min, fields.tm_sec});
        }
    }
    return std::nullopt;
}

bool IsPlausible(DateTime date) {
    // The difference is signed, so a date in the past passes however old it is.
    return engine::TotalSeconds(date - DateTime::UtcNow()) < SystemUtils::MAX_DATE_DIFF_SECONDS;
}

} // namespace

std::string SystemUtils::GetBundleID(std::string_view bundle_id) {
    constexpr std::string_view LEGACY_PREFIX = "air.";
    // On a Windows desktop the result is the same even when the caller passes an id.
    if (engine::Device::Platform() == engine::RuntimePlatform::WindowsDesktop) {
        return "fake.windows.bundleid";
    }
    const std::string_view id = bundle_id.empty() ? BaseSettings::Current().bundle_id : bundle_id;
    return std::string(id.substr(id.starts_with(LEGACY_PREFIX) ? LEGACY_PREFIX.size() : 0));
}

const std::string& SystemUtils::GetAppVersion() {
    return BaseSettings::Current().app_version;
}

std::string SystemUtils::GetSystemLanguageISOCode() {
    const auto index = static_cast<std::size_t>(engine::Device::Language());
    // The engine's enum value is the index, so the table's order must match the enum. Any value
    // from 40 up falls back to "en".
    return std::string(index < std::size(LANGUAGE_CODES) ? LANGUAGE_CODES[index] : "en");
}

int SystemUtils::ConvertVersionStringToCode(std::string_view version) {
    constexpr std::string_view CONTEXT = "SystemUtils.ConvertVersionStringToCode(string version)";
    std::int64_t code = 0;
    for (const std::string& text : engine::Split(version, ".")) {
        const std::optional<int> number = engine::ParseInt(text);
        if (!number) {
            Log::Error("{} - string parameter couldn't be converted into an int", CONTEXT);
            return -1;
        }
        code = code * VERSION_PART_LIMIT + *number;
        // Checked after each part, so `code` fits an `int` before the next multiplication and the
        // 64-bit arithmetic cannot overflow. "2148.0.0" would be 2148000000, above the largest
        // 32-bit `int`, and gives -1.
        if (!std::in_range<int>(code)) {
            Log::Error("{} - CHECKED and CAUGHT: the code of {} overflows", CONTEXT, version);
            return -1;
        }
    }
    return static_cast<int>(code);
}

std::string SystemUtils::ConvertVersionCodeToString(int code) {
    // For 1002003 `upper` is 1002, which splits into 1 and 2, and the remainder is 3. The result
    // has three parts in each case, so the code 1002 of "1.2" becomes "0_1_2".
    const int upper = code / VERSION_PART_LIMIT;
    return fmt::format("{}_{}_{}", upper / VERSION_PART_LIMIT, upper % VERSION_PART_LIMIT, code % VERSION_PART_LIMIT);
}

DateTime SystemUtils::DateTimeParse(std::string_view text, DateTime fallback) {
    const std::string trimmed(engine::Trim(text));
    const auto failed = [&text](std::string_view format) {
        Log::Info("DateTime parse failed with error: '{}' is not a date in the format {}", text, format);
    };
    std::optional<DateTime> date = DateTime::Parse(trimmed);
    if (!date) {
        failed("ISO 8601");
    }
    if (!date && current_culture) {
        date = ParseRegionalDate(trimmed, *current_culture);
        if (!date) {
            failed(*current_culture);
        }
    }
    // Even when a format is remembered: stopping at it would read a date in any other format as the fallback.
    for (const std::string_view pattern : DATE_PATTERNS) {
        // The remembered pattern has already been tried above, and once a date is found the
        // remaining passes do nothing.
        if (date || pattern == current_culture) {
            continue;
        }
        date = ParseRegionalDate(trimmed, pattern);
        if (date) {
            // The view points at a string literal, so it stays valid for the whole run. The choice
            // affects ambiguous dates: "03/04/2024" is 4 March at first, but 3 April once
            // "25/04/2024" has been read.
            current_culture = pattern;
        } else {
            failed(pattern);
        }
    }
    return date ? GetValidatedDate(*date, fallback) : fallback;
}

// On 10 March 2024 a date read as 3 December 2024 is too far ahead; swapped, it is 12 March 2024
// and is accepted. If the swapped date is still too far ahead, the fallback is returned.
DateTime SystemUtils::GetValidatedDate(DateTime date, DateTime fallback) {
    if (IsPlausible(date)) {
        return date;
    }
    engine::CalendarTime fields = date.Calendar();
    std::swap(fields.day, fields.month);
    const std::optional<DateTime> swapped = FromCalendarIfValid(fields);
    // The new day is a former month and so at most 12; only the new month can be out of range,
    // when the day was above 12.
    if (!swapped) {
        Log::Info("GetValidatedDate failed to retrieve alternative date with error: there is no month {}",
                  fields.month);
    }
    return swapped && IsPlausible(*swapped) ? *swapped : fallback;
}

std::string SystemUtils::ConvertDoubleNullableToString(std::optional<double> value) {
    return value ? fmt::format("{}", *value) : "";
}

std::string SystemUtils::ConvertIntegerNullableToString(std::optional<int> value) {
    return value ? std::to_string(*value) : "";
}

std::string SystemUtils::RandomString(int length) {
    std::string text;
    // A length of zero or less gives an empty string.
    std::generate_n(std::back_inserter(text), length, [] { return engine::Random::Pick(ID_SYMBOLS); });
    return text;
}

} // namespace quillora
