/*
 * Checks how a food picture is scaled and how a food item appears on its counter. The second test
 * builds a small node tree by hand, interrupts one appearance with a second Init, and steps time
 * to see when the item comes to rest. Position, scale and collider are followed together, because
 * the collider must stay off until the movement has ended.
 */
#include "game/hub/world/food/food_item.hpp"
#include "game/hub/world/objects/touch_kind.hpp"
#include "game/hub/world/stage/stage.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

using namespace engine;

Sprite Picture(Vec2 size) {
    return Sprite(Sprite::Definition{.name = "food", .min = -size / 2.0F, .max = size / 2.0F});
}

// The drawn height is the picture's width divided by 130. A 130x65 picture is therefore drawn 1
// unit tall, which takes twice the scale of a 130x130 one, while 65x130 comes out at 0.5.
TEST(FoodItem, AFoodIsDrawnAsTallAsItsPictureIsWide) {
    struct Case {
        Vec2 size;
        float drawnHeight;
    };
    for (const Case& c :
         {Case{{130, 130}, 1}, Case{{130, 65}, 1}, Case{{65, 130}, 0.5F}, Case{{80, 100}, 80.0F / 130}}) {
        const float scale = FoodItem::GetSpriteScale(Picture(c.size));
        EXPECT_NEAR(c.size.y / ART_UNITS_PER_WORLD_UNIT * scale, c.drawnHeight, 1e-5F) << c.size.x << "x" << c.size.y;
    }
}

TEST(FoodItem, ALayoutInTheMiddleOfAnAppearanceStartsItAfreshAndKeepsTheFoodOutOfReachUntilItSettles) {
    Node& counter = stage::Stand(test::AddNode(), "Counter", {0, 0.5F, 0});
    Node& node = counter.AddChild("Food", {1, 0.48F, 0});
    Node& visual = node.AddChild("Visual");
    Node& pivot = visual.AddChild("Pivot");
    auto& food = node.Add<FoodItem>(FoodItem::Definition{.collider = AddTouchSphere(node, touch::FOOD, {0, 0}, 0.5F),
                                                         .scalableTransform = visual,
                                                         .rotationPivot = pivot,
                                                         .stretchedTransform = counter,
                                                         .spriteRenderer = pivot.Add<SpriteRenderer>()});
    const Vec3 place = node.Position();
    const Sprite picture = Picture({130, 130});

    food.Init(FoodTypes::Apple, picture);
    // Init moves the node at once, 0.8 up and 0.8 back, and the item then travels from there to
    // its place.
    EXPECT_NEAR(glm::distance(node.Position(), place + Vec3(0, 0.8F, 0.8F)), 0, 1e-4F);
    test::StepSeconds(0.2F);
    const Vec3 midway = node.Position();
    food.Init(FoodTypes::Melon, picture);
    // The second offset is added to where the first appearance had got to, not to the resting
    // place.
    EXPECT_NEAR(glm::distance(node.Position(), midway + Vec3(0, 0.8F, 0.8F)), 0, 1e-4F);
    EXPECT_NEAR(node.LocalScale().x, 1, 1e-5F) << "the last punch is stopped where it stood";
    EXPECT_FALSE(food.IsInteractableColliderEnabled()) << "the stopped punch does not let it be picked up";
    // Time counts from the second Init: the collider is still off after 0.5 seconds and on after
    // 0.8.
    test::StepSeconds(0.5F);
    EXPECT_FALSE(food.IsInteractableColliderEnabled());
    test::StepSeconds(0.3F);
    EXPECT_TRUE(food.IsInteractableColliderEnabled());
    EXPECT_NEAR(glm::distance(node.LocalPosition(), Vec3(1, 0.48F, 0)), 0, 1e-4F) << "the counter may still squash";
    EXPECT_EQ(food.Type(), FoodTypes::Melon);
}

} // namespace
} // namespace lumbrook::hub
