/*
 * Plays effects, trails, a shadow and gift boxes in a small scene with a perspective camera and an
 * interface target. Run carries the time: every round updates the effect manager by hand and then
 * steps the engine by one frame. Effects and trails are handed out again once they have ended,
 * which the tests follow through pointers and indices. The gift box tests compare the collider
 * with the drawn skeleton or with its bones.
 */
#include <gtest/gtest.h>

#include "engine/input/collider.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/screen_space.hpp"
#include "game/foundation/effects/gift_box/gift_box_visual.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/effects/shadow.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using namespace engine;

struct Effects : testing::Test {
    Effects() { effects.Init(camera, &target); }

    void Run(int frames) const {
        for (int frame = 0; frame < frames; ++frame) {
            effects.UpdateManually();
            test::StepFrames();
        }
    }

    // The order of these members matters. Those below the root are built from it, and the target's
    // canvas needs the camera as well. The constructor's body runs after all of them, so Init
    // receives a finished camera and target.
    Node& root = test::AddNode();
    Camera& camera =
        root.AddChild("Camera", {0, 0, -10}).Add<Camera>(CameraDefinition{.projection = Projection::Perspective});
    ui::RectTransform& target = ui::AddRect(kit::AddInterfaceCanvas(root, camera).canvas, {.position = {600, 400}});
    HubAreaEffectManager& effects = root.AddChild("Effects").Add<HubAreaEffectManager>();
};

TEST_F(Effects, EveryEffectShowsSomethingEndsAndIsReused) {
    for (const EffectType type : ValuesOf<EffectType>()) {
        // The pointer is kept to recognise the same particle system when it is handed out again.
        const ParticleSystem* first = effects.PlayEffect(type, {0, 0, 0});
        Run(5);
        EXPECT_GT(first->ParticleCount(), 0) << NameOf(type);
        // The longest are those that rain down for a whole party.
        Run(13 * 60);
        // The first request after the long run gets the finished system back. That one is then
        // busy, so the second request at once must get a different one.
        EXPECT_EQ(effects.PlayEffect(type, {1, 0, 0}), first) << NameOf(type);
        EXPECT_NE(effects.PlayEffect(type, {2, 0, 0}), first) << NameOf(type);
    }
}

TEST_F(Effects, AnEffectWithoutAnEntryIsReportedAndPlaysNothing) {
    // This manager has an entry for Dust alone, so asking for Touch logs its name and returns
    // null, which a caller has to expect.
    auto& sparse = root.AddChild("Sparse").Add<EffectsManager>(
        EffectsManager::Definition{.entries = {{.effect = EffectType::Dust, .effectPrefab = "shared/Dust"}}});
    sparse.Init(camera);
    EXPECT_NE(sparse.PlayEffect(EffectType::Dust, {0, 0, 0}), nullptr);
    test::ExpectError("Effect prefab not found: Touch");
    EXPECT_EQ(sparse.PlayEffect(EffectType::Touch, {0, 0, 0}), nullptr);
}

TEST_F(Effects, ADelayedEffectOutlivesItsTargetAndObeysItsPredicate) {
    Node& toy = root.AddChild("Toy", {3, 0, 0});
    effects.PlayDelayedEffect(EffectType::Touch, 0.15f, toy);
    effects.PlayDelayedEffect(EffectType::Dust, 0, toy, [] { return false; });
    // The toy goes before the manager's first update, so the effect can't ask it for a position
    // later. Touch still appears at (3, 0, 0), where the toy stood when the effect was requested.
    toy.Destroy();
    // The 0.15 seconds run out after the fourteenth frame and by the seventeenth. Dust had no
    // delay at all, so its absence is the predicate's doing.
    Run(14);
    EXPECT_EQ(root.FindDeep("Touch"), nullptr);
    Run(3);
    ASSERT_NE(root.FindDeep("Touch"), nullptr);
    EXPECT_EQ(root.FindDeep("Touch")->Position(), Vec3(3, 0, 0));
    EXPECT_EQ(root.FindDeep("Dust"), nullptr);
}

TEST_F(Effects, AShadowShrinksAndFadesWithTheHeightOfWhatItFollows) {
    Node& ball = root.AddChild("Ball");
    Shadow& shadow = root.AddChild("Shadow").Add<Shadow>(Shadow::Definition{.followObject = ball});
    shadow.SetShadowActive(true);
    // Height 4 lies halfway between full and least size: (1 + 0.15) / 2 = 0.575 across, (2 + 0.3)
    // / 2 = 1.15 along, and alpha 0.5. At 10 the alpha is 0, but the scale stops at its least
    // value and does not reach zero.
    const struct {
        float height;
        Vec2 scale;
        float alpha;
    } cases[] = {{0, {1, 2}, 1}, {4, {0.575f, 1.15f}, 0.5f}, {10, {0.15f, 0.3f}, 0}};
    for (const auto& [height, scale, alpha] : cases) {
        ball.SetPosition({2, height, 1});
        test::StepFrames();
        // The shadow keeps y at 0 and turns the height into depth: a ball at (2, 4, 1) puts it at
        // (2, 0, -3).
        EXPECT_EQ(shadow.GetNode().Position(), Vec3(2, 0, 1 - height)) << height;
        EXPECT_NEAR(shadow.GetNode().LocalScale().x, scale.x, 1e-4f) << height;
        EXPECT_NEAR(shadow.GetNode().LocalScale().y, scale.y, 1e-4f) << height;
        EXPECT_NEAR(shadow.GetNode().Get<SpriteRenderer>()->Alpha(), alpha, 1e-4f) << height;
    }
}

TEST_F(Effects, EveryTrailGivesItsIndexBackFlownOrNot) {
    const auto take = [&] {
        int index = -1;
        EXPECT_TRUE(effects.TryGetAvailableTrail(index));
        return index;
    };
    // No frame runs between this call and the check after it, so a trail that starts out of view
    // has to give its index back within the call itself.
    effects.SpawnTrail(take(), 1, {500, 0, 0}, true);
    EXPECT_TRUE(effects.IsAllTrailsAvailable());

    // The predicate keeps this trail from flying. Its index must come back all the same, or the
    // pool would lose one with every refused trail.
    effects.SpawnDelayedTrail(take(), 1, 0.05f, Vec3(0), [] { return false; });
    effects.SpawnDelayedTrail(take(), 1, 0.05f, Vec3(0));
    effects.SpawnCustomTrail(take(), target, {0, 0, 0});
    Vec3 arrival{0};
    const auto custom = effects.SpawnCustomTrail(take(), Vec3(0));
    custom->OnComplete(root, [&](int, Vec3 at, const auto&) { arrival = at; });
    // Uses up whatever indices remain. The loop ends because a flying trail holds on to its index;
    // if spawning left the index free, it would never stop.
    for (int index = -1; effects.TryGetAvailableTrail(index);) {
        effects.SpawnTrail(index, 1, {0, 0, 0}, Vec3(1, 1, 0));
    }
    // Starts at 0 so that the -1 written on failure can be seen.
    int none = 0;
    EXPECT_FALSE(effects.TryGetAvailableTrail(none));
    EXPECT_EQ(none, -1);
    EXPECT_FALSE(custom->IsCompleted());
    Run(90);
    EXPECT_TRUE(effects.IsAllTrailsAvailable());
    EXPECT_TRUE(custom->IsCompleted());
    // No destination was given, so the trail flies to the target from Init. The arrival is a world
    // position and the target belongs to the interface, hence the comparison of both as screen
    // points, less than one unit apart.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(arrival)), ui::ScreenPointOf(target.GetNode())), 1);

    test::ExpectError("Failed to spawn trail with 99 index");
    // An index without a trail is logged and otherwise ignored; the call does not throw.
    effects.SpawnTrail(99, 1, {0, 0, 0});
}

TEST_F(Effects, ATrailIsStillShownWhenItsCompletionRunsAndAThrowingOneStillFreesItsIndex) {
    int index = -1;
    ASSERT_TRUE(effects.TryGetAvailableTrail(index));
    // Trail nodes are found by name, built from the index. The node has to be looked up before the
    // flight so that the completion can read its state.
    const Node& trail = *root.FindDeep(fmt::format("Trail{}", index));
    bool shownOnArrival = false;
    effects.SpawnTrail(index, 1, {0, 0, 0}, Vec3(1, 1, 0), 0.4f, 0.2f, [&](int, Vec3) {
        // The flag is read before the throw, while the trail is arriving, which shows that hiding
        // comes after the completion.
        shownOnArrival = trail.IsActiveSelf();
        throw std::runtime_error("caller failed");
    });
    // The exception does not leave the update: it ends up as a logged error, and hiding the node
    // and freeing the index still happen. Otherwise one failing caller would block a trail for
    // good.
    test::ExpectError("caller failed");
    Run(60);
    EXPECT_TRUE(shownOnArrival);
    EXPECT_FALSE(trail.IsActiveSelf());
    EXPECT_TRUE(effects.IsAllTrailsAvailable());
}

TEST_F(Effects, ACustomTrailKeepsOnlyASoundOtherThanTheDefault) {
    const auto custom = effects.SpawnCustomTrail(0, Vec3(0));
    TrailCompleteSound sound{};
    // Setting the default value counts as setting nothing, so the query still answers false.
    EXPECT_FALSE(
        custom->SetCustomCompleteSound(TrailCustomization::DEFAULT_SOUND_VALUE).TryGetCustomCompleteSound(sound));
    // A null first part is accepted when the mixer group makes the pair differ from the default.
    EXPECT_TRUE(custom->SetCustomCompleteSound({nullptr, MixerGroup::UI}).TryGetCustomCompleteSound(sound));
    EXPECT_EQ(sound.second, MixerGroup::UI);
    Run(60);
    EXPECT_TRUE(custom->IsCompleted());
    // Completion drops the custom sound, so it cannot be read from a trail that has already
    // arrived.
    EXPECT_FALSE(custom->TryGetCustomCompleteSound(sound));

    // Out of view with the check on, it lands inside the call, before anyone listens.
    const auto unseen = effects.SpawnCustomTrail(1, {500, 0, 0}, true);
    EXPECT_TRUE(unseen->IsCompleted());
}

TEST_F(Effects, AGiftBoxsColliderFollowsItsSizeAndTheBoxGoesAfterUnboxing) {
    // The reference turns false once the component is gone, which lets the last check ask about
    // the box without touching a destroyed object.
    const Ref box = &root.AddChild("Gift").Add<GiftBoxVisual>();
    // The width stays at 0.5, so differences in the result come from the height or the shape
    // alone.
    const auto heightAt = [&](float height) {
        box->ChangeSize(0.5f, height);
        return box->BoundsCollider().Size().y;
    };
    const float usual = heightAt(0.5f);
    EXPECT_LT(heightAt(0), usual);
    EXPECT_GT(heightAt(1), usual);
    box->ChangeShape(GiftBoxShape::Flat);
    EXPECT_LT(heightAt(0.5f), usual);

    box->RandomizePattern(true);
    Run(5);
    box->PlayUnboxAnimation();
    // The collider is off as soon as unboxing starts, before any frame has run, so a box that is
    // already opening takes no more touches.
    EXPECT_FALSE(box->BoundsCollider().IsEnabled());
    Run(120);
    EXPECT_FALSE(box);
}

TEST_F(Effects, AGiftBoxOfEveryShapeAndSizeTakesTouchesOverItsWholePicture) {
    for (const GiftBoxShape shape : ValuesOf<GiftBoxShape>()) {
        // The four corners of the range from 0 to 1 and its centre, so both extremes of width meet
        // both extremes of height.
        for (const Vec2 size : {Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(1, 1), Vec2(0, 1), Vec2(1, 0)}) {
            Node& node = root.AddChild("Gift");
            // A scale other than 1 shows that collider and picture are scaled alike, since both
            // are compared in world units.
            node.SetLocalScale(0.6f);
            GiftBoxVisual& box =
                node.Add<GiftBoxVisual>(GiftBoxVisual::Definition{.shape = shape, .width = size.x, .height = size.y});
            box.InitializeGiftBox();
            // The shadow on the floor is no part of the box.
            box.SkeletonAnimation().SetSlotVisible("floor", false);
            const Bounds picture = box.SkeletonAnimation().WorldBounds();
            const Bounds touches = box.BoundsCollider().WorldBounds();
            const std::string where = fmt::format("{} {}x{}", shape, size.x, size.y);
            // The collider has to reach the picture's edge or beyond on all four sides. The last
            // check bounds the vertical excess, adding both ends: 0.04 below and 0.05 above make
            // 0.09, which still passes.
            EXPECT_LE(touches.min.x, picture.min.x) << where;
            EXPECT_GE(touches.max.x, picture.max.x) << where;
            EXPECT_LE(touches.min.y, picture.min.y) << where;
            EXPECT_GE(touches.max.y, picture.max.y) << where;
            // No more than a finger's breadth beyond it.
            EXPECT_LT(picture.min.y - touches.min.y + touches.max.y - picture.max.y, 0.1f) << where;
            node.Destroy();
        }
    }
}

TEST_F(Effects, AGiftBoxTakesTheLastAreaOfItsShapeAndReportsAMissingOne) {
    using Area = GiftBoxVisual::ColliderArea;
    // Both areas are for the same shape and span the same bones, so just the offsets tell them
    // apart. The later one reaches 1 further up and 1 further down and is 2 taller, which is the 2
    // added to the bone's height below.
    GiftBoxVisual& box = root.AddChild("Gift").Add<GiftBoxVisual>(
        GiftBoxVisual::Definition{.colliderAreas = {Area{GiftBoxShape::Square, "bowTop", "bottom", 0, 0},
                                                    Area{GiftBoxShape::Square, "bowTop", "bottom", 1, -1}}});
    box.InitializeGiftBox();
    const Bounds square = box.BoundsCollider().WorldBounds();
    const float picture = box.SkeletonAnimation().BonePlacement("bowTop").position.y;
    EXPECT_NEAR(square.Size().y, picture + 2, 0.01f) << "the later area";

    test::ExpectError(
        "'ColliderArea' was not defined for shape: 'Round'. Ensure that 'colliderAreas' field contains all shapes!");
    box.ChangeShape(GiftBoxShape::Round);
    EXPECT_EQ(box.BoundsCollider().WorldBounds().Size(), square.Size()) << "left as it was";
}

} // namespace
} // namespace lumbrook
