#include <gtest/gtest.h>

#include "engine/core/screen.hpp"
#include "engine/ui/events/event_system.hpp"
#include "game/foundation/utils/collection_extensions.hpp"
#include "game/foundation/utils/drag_threshold.hpp"
#include "game/foundation/utils/math_helper.hpp"
#include "game/foundation/utils/value_lerp.hpp"
#include "tests/support/frames.hpp"

namespace lumbrook {
namespace {

using namespace engine;

TEST(MathHelper, AnEllipsePointLiesAtItsAngleAllTheWayRound) {
    for (float angle = -450; angle <= 450; angle += 30) {
        const Vec3 point = MathHelper::GetPosOnEllipse({0, 0, 0}, 3, 1, angle);
        EXPECT_NEAR(DeltaAngle(angle, Degrees(std::atan2(point.z, point.x))), 0, 0.01f) << angle;
        EXPECT_NEAR(point.x * point.x / 9 + point.z * point.z, 1, 1e-4f) << angle;
    }
}

TEST(MathHelper, ARayLeavesARectangleByTheNearerSide) {
    EXPECT_EQ(MathHelper::LineIntersectionOnRect(4, 2, {1, 1}, {9, 3}), Vec2(3, 1.5f));
    EXPECT_EQ(MathHelper::LineIntersectionOnRect(4, 2, {1, 1}, {1, -5}), Vec2(1, 0));
    EXPECT_EQ(MathHelper::LineIntersectionOnRect(4, 2, {1, 1}, {1, 1}), Vec2(1, 1));
}

TEST(CollectionExtensions, ExclusionsLeaveWhatIsLeft) {
    using CollectionExtensions::GetRandomItemFromList;
    const std::vector list{1, 1, 2};
    EXPECT_EQ(GetRandomItemFromList(list, 1), 2);
    EXPECT_EQ(GetRandomItemFromList(std::vector{1}, 1), 1);
    EXPECT_EQ(GetRandomItemFromList(list, std::vector{2}), 1);
    EXPECT_EQ(GetRandomItemFromList(list, std::vector{1, 2}), 0);
}

TEST(ValueLerp, ItStepsThroughItsDelayAndMayStartTheNextFromItsEnd) {
    ValueLerp lerp;
    std::vector<float> values;
    const auto keep = [&](float value) { values.push_back(value); };
    lerp.StartLerp({.delay = 0.5f, .timeStep = 0.25f, .onUpdate = keep, .onComplete = [&] {
                        lerp.StartLerp({.start = 5, .end = 6, .timeStep = 1, .onUpdate = keep});
                    }});
    for (int step = 0; step < 9; ++step) {
        lerp.UpdateManually();
    }
    EXPECT_EQ(values, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 5, 6}));
    EXPECT_FALSE(lerp.IsLerping());
}

TEST(DragThreshold, AFingerTravelsTheSameInchesOnEveryScreen) {
    const float unknown = ui::EventSystem::DragThreshold();
    test::AddNode().Add<DragThreshold>();
    EXPECT_EQ(ui::EventSystem::DragThreshold(), unknown) << "without a density the engine's threshold stays";

    struct Case {
        Vec2i window;
        float displayDpi;
        float threshold;
    };
    // 96 dpi on a 720-pixel window is 144 of the game's pixels an inch; 156.25 gives 12.5, which goes to 12.
    for (const auto& [window, displayDpi, threshold] :
         {Case{{1280, 720}, 96, 12}, Case{{1920, 1080}, 156.25f, 12}, Case{{2400, 1080}, 420, 34}}) {
        Screen::FitToWindow(window.x, window.y);
        Screen::SetDisplayDpi(displayDpi);
        test::AddNode().Add<DragThreshold>();
        EXPECT_EQ(ui::EventSystem::DragThreshold(), threshold) << displayDpi;
    }
}

} // namespace
} // namespace lumbrook
