/*
 * Looks up decorations by name and builds them on fresh nodes. A lookup gives a pointer to a
 * callable template, or null for an unknown name, and calling the template with a node yields the
 * decoration whose animators can be queried.
 */
#include "game/hub/world/decorations/decoration.hpp"
#include "game/hub/world/decorations/disco_ball_animator.hpp"
#include "game/hub/world/root/hub_resources_loader.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

using namespace engine;

TEST(HubResources, EachAreaFindsItsDecorationsByName) {
    quillora::SavedData::Init();
    for (const std::string_view name : {"HomeFlags", "YardBalloon", "BeachBall", "HomeCloud", "BeachBubbleMaker"}) {
        SCOPED_TRACE(name);
        const DecorationTemplate* decoration = HubResourcesLoader::LoadDecoration(name);
        ASSERT_NE(decoration, nullptr);
        // Ordinary decorations must not carry the disco ball's animator; DiscoBall below is the
        // one that has to.
        EXPECT_EQ((*decoration)(test::AddNode()).GetAnimatorOfType<DiscoBallAnimator>(), nullptr);
    }
    const DecorationTemplate* discoBall = HubResourcesLoader::LoadDecoration("DiscoBall");
    ASSERT_NE(discoBall, nullptr);
    EXPECT_NE((*discoBall)(test::AddNode()).GetAnimatorOfType<DiscoBallAnimator>(), nullptr);

    // "Flags" is only the tail of "HomeFlags", so a search by partial name would wrongly find
    // something here.
    EXPECT_EQ(HubResourcesLoader::LoadDecoration("Flags"), nullptr) << "a name is the whole name";
    EXPECT_EQ(HubResourcesLoader::LoadDecoration(""), nullptr);
}

} // namespace
} // namespace lumbrook::hub
