/*
 * Touches the screen at random in rounds of a minute and demands after each that the scene can
 * still be left by touch. It runs once per Progress, and the seed fixes both the touches and the
 * area.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.hpp"
#include "tests/play/setup.hpp"
#include "tests/play/sturdy/trial.hpp"
#include "tools/drive/scene_query.hpp"

namespace sturdy {
namespace {

constexpr engine::Seconds ROUND = 60;

class Monkey : public testing::TestWithParam<Progress> {};

TEST_P(Monkey, RandomTouchesBreakNothingAndLeaveAWayOut) {
    drive::Driver driver({.seed = static_cast<std::uint64_t>(Seed())});
    // With seed 1, Middle gets area 2 and Complete area 0; for New, LayOutSave ignores the area.
    LayOutSave(driver, GetParam(), static_cast<lumbrook::HubAreaType>((Seed() + static_cast<int>(GetParam())) % 3));
    Play(driver);
    std::map<std::string, int> visits;
    while (engine::Time::RealNow() < Setting("POMBLES_MONKEY_SECONDS", 150)) {
        driver.Monkey(ROUND);
        ++visits[engine::Scenes::CurrentName()];
        ASSERT_TRUE(LeaveScene(driver)) << drive::DescribeTree();
    }
    for (const auto& [scene, count] : visits) {
        fmt::print("rounds that ended in {}: {}\n", scene, count);
    }
}

INSTANTIATE_TEST_SUITE_P(Sturdy, Monkey, testing::ValuesIn(engine::ValuesOf<Progress>()),
                         [](const auto& row) { return engine::ToString(row.param); });

} // namespace

} // namespace sturdy
