#include "maker/base/system/system_utils.hpp"

#include "maker/base/system/math_utils.hpp"
#include "tests/support/logs.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

using engine::DateTime;

TEST(SystemUtils, VersionsBecomeCodes) {
    test::ExpectError("couldn't be converted");
    test::ExpectError("CHECKED and CAUGHT");
    for (const auto& [version, code] :
         {std::pair("1.2.3", 1002003), {"2021.3.1", 2021003001}, {"5", 5}, {"1.x", -1}, {"3000.0.0.0", -1}}) {
        EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(version), code) << version;
    }
    EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(1002003), "1_2_3");
}

TEST(SystemUtils, NumbersAreReadInAnyRegionalFormat) {
    for (const auto& [text, number] : {std::pair("3,75", 3.75),
                                       {"1,000", 1.0},
                                       {"1,234.5", 1234.5},
                                       {"1.234,5", 1234.5},
                                       {" -2e3 ", -2000.0},
                                       {"abc", 7.0}}) {
        EXPECT_EQ(MathUtils::ParseDouble(text, 7), number) << text;
    }
}

TEST(SystemUtils, DatesAreReadInAnyRegionalFormatAndNeverLieFarAhead) {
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
        EXPECT_EQ(SystemUtils::DateTimeParse(text, DateTime()).ToString(), DateTime::FromCalendar(time).ToString())
            << text;
    }
}

} // namespace
} // namespace quillora
