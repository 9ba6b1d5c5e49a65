/*
 * Checks the conversions that the rest of the app leans on: versions, numbers, dates, language
 * codes, optional values and names that depend on the platform. Unreadable input gives a fallback
 * or -1 instead of an exception. The number and date parsers remember the format that fitted last,
 * so the order of the calls matters in their tests.
 */
#include "maker/base/system/system_utils.hpp"

#include "engine/platform/device.hpp"
#include "maker/base/files/asset_bundles_wrapper.hpp"
#include "maker/base/system/math_utils.hpp"
#include "tests/support/logs.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

using engine::DateTime;

TEST(SystemUtils, VersionsBecomeCodes) {
    test::ExpectError("couldn't be converted");
    test::ExpectError("CHECKED and CAUGHT");
    // Each part weighs a thousand times the one to its right: 2021.3.1 gives 2021 * 1000000 + 3 *
    // 1000 + 1, and a lone "5" counts as the last part. By the same weights 3000.0.0.0 would be 3
    // * 10^12, too much for a 32-bit int.
    for (const auto& [version, code] :
         {std::pair("1.2.3", 1002003), {"2021.3.1", 2021003001}, {"5", 5}, {"1.x", -1}, {"3000.0.0.0", -1}}) {
        EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(version), code) << version;
    }
    EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(1002003), "1_2_3");
}

TEST(SystemUtils, NumbersAreReadInAnyRegionalFormat) {
    // A lone comma is taken as the decimal sign, so "1,000" is 1 and not a thousand. With both
    // signs present, the one further right is the decimal sign. "abc" gives the fallback 7.
    for (const auto& [text, number] : {std::pair("3,75", 3.75),
                                       {"1,000", 1.0},
                                       {"1,234.5", 1234.5},
                                       {"1.234,5", 1234.5},
                                       {" -2e3 ", -2000.0},
                                       {"abc", 7.0}}) {
        EXPECT_EQ(MathUtils::ParseDouble(text, 7), number) << text;
    }
    // The format that read "1.234,5" is tried first from now on.
    EXPECT_EQ(MathUtils::culture_info, (MathUtils::Culture{',', '.'}));
}

TEST(SystemUtils, DatesAreReadInAnyRegionalFormatAndNeverLieFarAhead) {
    // Fixes the clock at 10 May 2024. A date two days ahead is accepted, while 20 July, 71 days
    // ahead, gives the fallback. "09/03/2024" would be 3 September if the month came first, almost
    // four months ahead; the day comes first and it is 9 March.
    DateTime::SetUtcNow(DateTime::FromCalendar({2024, 5, 10}));
    const std::pair<const char*, engine::CalendarTime> cases[] = {
        {"2024-05-12T08:00:00Z", {2024, 5, 12, 8}},
        {"5/3/2024 1:02:03 PM", {2024, 5, 3, 13, 2, 3}},
        {"09/03/2024 10:00:00", {2024, 3, 9, 10}},
        {"25.12.2023 18:30:00", {2023, 12, 25, 18, 30}},
        {"2024-07-20", {}},
        {"31.02.2024", {}},
        {"soon", {}},
    };
    for (const auto& [text, time] : cases) {
        // An empty calendar time in the table stands for the fallback, which future dates, the
        // impossible 31 February and plain words all produce.
        EXPECT_EQ(SystemUtils::DateTimeParse(text, DateTime()).ToString(), DateTime::FromCalendar(time).ToString())
            << text;
    }
}

TEST(SystemUtils, EachFormatThatDoesNotFitADateIsLogged) {
    const DateTime fallback = DateTime::FromCalendar({2020, 1, 1});
    EXPECT_EQ(SystemUtils::DateTimeParse("soon", fallback), fallback);
    // Its own, then each regional one.
    const int formats = test::CountLogged("DateTime parse failed with error: 'soon'");
    EXPECT_GE(formats, 3);
    // One that fitted before is tried again first, and not twice.
    SystemUtils::DateTimeParse("25.12.2023");
    // The count matches that of "soon": the remembered format moves to the front of the attempts
    // without being tried a second time in its usual place.
    SystemUtils::DateTimeParse("later", fallback);
    EXPECT_EQ(test::CountLogged("DateTime parse failed with error: 'later'"), formats);
}

TEST(SystemUtils, TheLanguageCodeFollowsTheEnginesLanguageList) {
    // Some results aren't simply the first two letters: Norwegian "nb" becomes "no", and both
    // Chinese locales and Irish end up as "en". A locale without an encoding suffix is read as
    // well.
    for (const auto& [locale, code] : {std::pair("pt_BR.UTF-8", "pt"),
                                       {"de_DE.UTF-8", "de"},
                                       {"nb_NO.UTF-8", "no"},
                                       {"af_ZA", "af"},
                                       {"vi_VN", "vi"},
                                       {"zh_CN.UTF-8", "en"},
                                       {"zh_TW.UTF-8", "en"},
                                       {"ga_IE", "en"}}) {
        engine::Device::SetLocale(locale);
        EXPECT_EQ(SystemUtils::GetSystemLanguageISOCode(), code) << locale;
    }
}

TEST(SystemUtils, AbsentNumbersReadAsNothingOrZero) {
    // Text keeps the shortest digits that identify the double, and the exponent has two places.
    // Without a value, text is empty and a number is 0.
    EXPECT_EQ(SystemUtils::ConvertDoubleNullableToString(0.1), "0.1");
    EXPECT_EQ(SystemUtils::ConvertDoubleNullableToString(-2.5e-9), "-2.5e-09");
    EXPECT_EQ(SystemUtils::ConvertDoubleNullableToString(std::nullopt), "");
    EXPECT_EQ(SystemUtils::ConvertDoubleNullableToDouble(std::nullopt), 0);
    EXPECT_EQ(SystemUtils::ConvertIntegerNullableToString(-7), "-7");
    EXPECT_EQ(SystemUtils::ConvertIntegerNullableToString(std::nullopt), "");
    EXPECT_EQ(SystemUtils::ConvertIntegerNullableToInteger(std::nullopt), 0);
}

TEST(SystemUtils, PlatformsGetTheirOwnIdsAndBundleFolders) {
    using enum engine::RuntimePlatform;
    // The prefix "air." is removed from the given identifier.
    EXPECT_EQ(SystemUtils::GetBundleID("air.com.corvane.toy"), "com.corvane.toy");
    EXPECT_EQ(AssetBundlesWrapper::PlatformFolder(Android), "CustomPlatform");
    EXPECT_EQ(AssetBundlesWrapper::PlatformFolder(IPhone), "iOS");
    EXPECT_EQ(AssetBundlesWrapper::PlatformFolder(Editor), "Editor");

    // Comes last, since the platform stays changed for the calls after it. On this one the
    // identifier is a fixed placeholder, and loading a bundle logs the platform and returns
    // nothing.
    engine::Device::SetPlatform(WindowsDesktop);
    EXPECT_EQ(SystemUtils::GetBundleID(), "fake.windows.bundleid");
    EXPECT_FALSE(AssetBundlesWrapper::LoadAssetBundleSync("characters"));
    EXPECT_TRUE(test::WasLogged("Platform not supported: WindowsDesktop"));
}

} // namespace
} // namespace quillora
