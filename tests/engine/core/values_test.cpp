/*
 * Pins down small value helpers by example: enum names, ISO dates, UTF-8, rounding, angles, easing
 * and curves. The cases pair an input with its exact or nearly exact result, and no test depends
 * on another.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.hpp"
#include "engine/time/date_time.hpp"
#include "engine/tween/curve.hpp"
#include "engine/tween/ease.hpp"

namespace engine {
namespace {

// Numbers run on from the last one given, so Basement is -1 and Fourth is 4. The gap from 0 to 2
// has no names, which is why 0 converts to nothing.
ENGINE_ENUM(Floor, Cellar = -2, Basement, Third = 3, Fourth, );

TEST(EnumNames, FollowTheDeclaredNumbers) {
    EXPECT_EQ(fmt::format("{} {} {}", Floor::Basement, Floor::Fourth, Floor{9}), "Basement Fourth 9");
    EXPECT_EQ(ParseEnum<Floor>("Third"), Floor::Third);
    EXPECT_EQ(ParseEnum<Floor>("third"), std::nullopt);
    EXPECT_EQ(EnumFromInt<Floor>(0), std::nullopt);
    EXPECT_EQ(ValuesOf<Floor>().size(), 4U);
}

TEST(DateTime, ReadsAndWritesIsoTextFromTheYearOne) {
    // Times are brought to UTC: 23:30:01 at -01:00 is 00:30:01 on the next day. The eighth decimal
    // is cut, not rounded. Impossible dates, hour 24 and trailing text are refused.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000Z"},
        {"2024-02-29", "2024-02-29T00:00:00.0000000Z"},
        {"2026-12-31T23:30:01.12345678-01:00", "2027-01-01T00:30:01.1234567Z"},
        {"2023-02-29", "none"},
        {"2026-12-26T24:00:00Z", "none"},
        {"2026-12-26T10:00:00Zx", "none"}};
    for (const auto& [text, expected] : cases) {
        const std::optional<DateTime> time = DateTime::Parse(text);
        EXPECT_EQ(time ? time->ToString() : "none", expected);
    }
    EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime{});
}

TEST(Strings, MalformedUtf8IsReplacedAndCutsKeepCharactersWhole) {
    // E2 82 breaks off early and becomes one replacement, with the z after it kept. ED A0 80
    // encodes a surrogate and is replaced as a whole.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82z\xED\xA0\x80"), U"a\u00E9\uFFFDz\uFFFD");
    EXPECT_EQ(EncodeUtf8(U"\u00E9\u2219\U0001F600"), "\u00E9\u2219\U0001F600");
    EXPECT_EQ(FirstCharacters("\u00E9\u2219x", 2), "\u00E9\u2219");
}

TEST(Math, HalvesRoundToEvenAndEulerAnglesSurviveAQuaternion) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({45, -30, 170})), Vec3(45, -30, 170)), 1e-3F);
    EXPECT_LT((FromEuler({45, 0, 0}) * Vec3(0, 0, 1)).y, 0) << "a positive pitch looks down";
}

TEST(Ease, EveryEaseJoinsItsEndsAndCurvesPassThroughTheirKeys) {
    for (const Ease ease : ValuesOf<Ease>()) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << NameOf(ease);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << NameOf(ease);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58F), 1.1F, 1e-3);
    // A quarter of the way from 0 to 4.
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 4}, {3, 0}}).Evaluate(0.5F), 1);
    // The last two keys are equally high after a steep rise, and the smooth curve must not swing
    // above them.
    EXPECT_LE(Curve::Smooth({{0, 0}, {1, 1}, {1.1F, 1}}).Evaluate(1.05F), 1);
}

} // namespace
} // namespace engine
