/*
 * Sends the hub's claw on errands and destroys the carried object at different moments, to show
 * that the claw always becomes free for the next one. Callbacks count how far each errand got, and
 * simulated time is stepped between the calls.
 */
#include "game/hub/world/props/claw_controller.hpp"
#include "game/hub/world/props/props_layout.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

using namespace engine;

class HubClaw : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the claw is already built here;
    // saved data is set up before the claw's own Init.
    HubClaw() {
        quillora::SavedData::Init();
        claw.Init();
    }

    /// Counts what the claw reports of the errand.
    ClawActionInfo ErrandWith(Node& object, ClawActionType type) {
        return {type,
                object,
                {3, 0, 12},
                {0, 0, 0},
                [this](Node&) { ++started; },
                [this](Node&) { ++completed; },
                [this](Node&) { ++landed; }};
    }

    // Members are initialised in the order of declaration, so the scene has to stay ahead of the
    // claw and the objects that are built in it.
    Node& scene = test::AddNode();
    ClawController& claw = BuildHubClaw(scene);
    Node& first = scene.AddChild("First");
    Node& second = scene.AddChild("Second");
    int started = 0;
    int landed = 0;
    int completed = 0;
};

TEST_F(HubClaw, AnObjectDestroyedOnTheWayLeavesTheClawFreeForTheNextErrand) {
    struct Case {
        /// Negative: before its turn came, behind another errand.
        Seconds destroyedAfter;
        int landed;
        int completed;
    };
    // The claw is at the ground after one second.
    for (const auto [destroyedAfter, landed, completed] : {Case{0.5F, 1, 1}, {1.5F, 2, 1}, {-1, 2, 2}}) {
        SCOPED_TRACE(destroyedAfter);
        Node& lost = scene.AddChild("Lost");
        // The fixture serves all three cases, so the counts start anew. The case's own landed and
        // completed hide the members, hence the explicit this.
        started = this->landed = this->completed = 0;
        if (destroyedAfter < 0) {
            ASSERT_TRUE(claw.TryUseClawBase(ErrandWith(first, ClawActionType::Place), 0));
            // False because the claw is busy with the first errand; this one waits its turn, and
            // its object is gone before that comes.
            EXPECT_FALSE(claw.TryUseClawBase(ErrandWith(lost, ClawActionType::PickUp), 0));
            lost.Destroy();
            test::StepSeconds(2.3F);
        } else {
            ASSERT_TRUE(claw.TryUseClawBase(ErrandWith(lost, ClawActionType::PickUp), 0));
            test::StepSeconds(destroyedAfter);
            lost.Destroy();
            test::StepSeconds(2.3F - destroyedAfter);
        }
        EXPECT_TRUE(claw.TryUseClawBase(ErrandWith(second, ClawActionType::Place), 0)) << "the claw is free";
        test::StepSeconds(2.3F);
        // The second errand always adds one landing and one completion. Destroyed after 0.5
        // seconds, the lost object adds nothing; after 1.5 it has landed but not completed; while
        // waiting it adds nothing, but the first errand adds one of each.
        EXPECT_EQ(this->landed, landed);
        EXPECT_EQ(this->completed, completed);
        EXPECT_EQ(second.Position(), Vec3(3, 0, 12));
    }
}

} // namespace
} // namespace lumbrook::hub
