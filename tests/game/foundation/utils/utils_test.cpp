/*
 * Exercises small helpers for geometry, collections, nodes and UI rects, audio, triggers, timed
 * values, safe areas, drag distance and hub scenes. Random helpers are judged by counts over many
 * draws, and those that depend on time are driven by stepping frames or updates by hand. Screen
 * and EventSystem hold static state that outlives a test, so the tests that use them set the
 * window, density or insets they need before they read a result.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/renderers/trail_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/foundation/ui/fitting/canvas_helper.hpp"
#include "game/foundation/utils/collection_extensions.hpp"
#include "game/foundation/utils/drag_threshold.hpp"
#include "game/foundation/utils/engine_extensions.hpp"
#include "game/foundation/utils/enum_converter.hpp"
#include "game/foundation/utils/math_helper.hpp"
#include "game/foundation/utils/trigger_area_event.hpp"
#include "game/foundation/utils/value_lerp.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using namespace engine;

TEST(MathHelper, AnEllipsePointLiesAtItsAngleAllTheWayRound) {
    // Going from -450 to 450 covers more than a full turn each way. DeltaAngle compares modulo
    // 360, so an input of 450 agrees with the 90 degrees that atan2 reports.
    for (float angle = -450; angle <= 450; angle += 30) {
        const Vec3 point = MathHelper::GetPosOnEllipse({0, 0, 0}, 3, 1, angle);
        // The point has to lie in the direction of the angle, which is not the same as using the
        // angle as the ellipse's parameter: for 30 degrees (3 cos 30, sin 30) is (2.6, 0.5), which
        // lies at only about 11 degrees and would fail.
        EXPECT_NEAR(DeltaAngle(angle, Degrees(std::atan2(point.z, point.x))), 0, 0.01f) << angle;
        EXPECT_NEAR(point.x * point.x / 9 + point.z * point.z, 1, 1e-4f) << angle;
    }
}

TEST(MathHelper, ARayLeavesARectangleByTheNearerSide) {
    // The rectangle is 4 by 2 around (1, 1), so its right side is at x 3 and its top at y 2. Along
    // the direction (8, 2) the right side is reached after 0.25 of the way and the top after 0.5,
    // so the ray leaves at (3, 1 + 0.25 * 2).
    EXPECT_EQ(MathHelper::LineIntersectionOnRect(4, 2, {1, 1}, {9, 3}), Vec2(3, 1.5f));
    EXPECT_EQ(MathHelper::LineIntersectionOnRect(4, 2, {1, 1}, {1, -5}), Vec2(1, 0));
    // A target on the centre gives no direction, and the centre itself comes back.
    EXPECT_EQ(MathHelper::LineIntersectionOnRect(4, 2, {1, 1}, {1, 1}), Vec2(1, 1));
}

TEST(CollectionExtensions, ExclusionsLeaveWhatIsLeft) {
    const std::vector list{1, 1, 2};
    // Excluding a value drops all its copies: both 1s go, and 2 is the only possible pick.
    EXPECT_EQ(CollectionExtensions::GetRandomItemFromList(list, 1), 2);
    // With one excluded value and nothing else to pick, the excluded item is returned after all. A
    // list of exclusions that covers everything gives a default value instead, the 0 expected
    // below.
    EXPECT_EQ(CollectionExtensions::GetRandomItemFromList(std::vector{1}, 1), 1);
    EXPECT_EQ(CollectionExtensions::GetRandomItemFromList(list, std::vector{2}), 1);
    EXPECT_EQ(CollectionExtensions::GetRandomItemFromList(list, std::vector{1, 2}), 0);
}

TEST(CollectionExtensions, ArraysAndMapsPickAmongWhatIsNotExcluded) {
    const OrderedMap<char, std::vector<int>> map{{'a', {1, 2}}, {'b', {3}}, {'c', {4}}};
    // Items are appended in the order of the requested keys, not of the map: 4 from 'c' comes
    // before 1 and 2 from 'a'. The key 'x' is not in the map and is skipped.
    EXPECT_EQ(CollectionExtensions::AppendItemsFromDictionary(std::vector{0}, map, std::vector{'c', 'x', 'a'}),
              (std::vector{0, 4, 1, 2}));

    // Copies count on their own in an array: of [1, 2, 2, 3] without 3, a 2 comes twice as often as the 1.
    std::map<int, int> arrayPicks;
    std::map<char, int> mapPicks;
    int swapped = 0;
    constexpr int DRAWS = 3000;
    for (int draw = 0; draw < DRAWS; ++draw) {
        ++arrayPicks[CollectionExtensions::GetRandomItemFromArray(std::array{1, 2, 2, 3}, 3)];
        ++mapPicks[CollectionExtensions::GetRandomItemFromDictionary(map, 'b').first];
        std::vector pair{1, 2};
        CollectionExtensions::Shuffle(pair);
        swapped += pair.front() == 2 ? 1 : 0;
    }
    EXPECT_EQ(arrayPicks.count(3), 0U);
    // The tolerance is 150 of 3000 draws, more than five standard deviations for each of these
    // counts, so an even generator hardly ever fails here.
    EXPECT_NEAR(arrayPicks[2], 2 * DRAWS / 3, DRAWS / 20);
    EXPECT_EQ(mapPicks.count('b'), 0U);
    // Entries are picked evenly whatever they hold: 'a' with two items comes as often as 'c' with
    // one.
    EXPECT_NEAR(mapPicks['a'], DRAWS / 2, DRAWS / 20);
    EXPECT_NEAR(swapped, DRAWS / 2, DRAWS / 20);
}

TEST(EngineExtensions, EdgesAndCoordinatesMoveOneAtATime) {
    Node& node = test::AddNode();
    node.SetPosition({1, 2, 3});
    TransformExtensions::SetPosX(node, 7);
    TransformExtensions::SetPosZ(node, -1);
    EXPECT_EQ(node.Position(), Vec3(7, 2, -1));

    ui::Canvas& canvas = ui::AddCanvas(test::AddNode("Canvas"));
    ui::RectTransform& rect = ui::AddRect(canvas, {.anchor = ui::Fill});
    RectTransformExtensions::SetLeft(rect, 10);
    RectTransformExtensions::SetRight(rect, 20);
    RectTransformExtensions::SetTop(rect, 30);
    RectTransformExtensions::SetBottom(rect, 40);
    // The offsets are measured from the anchors, here the parent's corners. The lower one holds
    // left and bottom as they are, while the upper one holds right and top negated, since an inset
    // there points down and to the left.
    EXPECT_EQ(rect.OffsetMin(), Vec2(10, 40));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-20, -30));
}

TEST(EngineExtensions, ATrailMeasuresItsPointsAndGuardsItsAlphaKeys) {
    Node& node = test::AddNode();
    auto& trail = node.Add<TrailRenderer>(RibbonStyle{.colors = Gradient::Between(Color{1, 1, 1, 1}, Color{})}, 1, 0);
    EXPECT_EQ(TrailRendererExtensions::GetTrailLength(trail), 0);
    // A frame is stepped at each position so that the trail records it as a point. The length
    // follows the path, 3 + 4 = 7, and not the straight line of 5 between its ends.
    for (const Vec3 position : {Vec3(0, 0, 0), Vec3(3, 0, 0), Vec3(3, 4, 0)}) {
        node.SetPosition(position);
        test::StepFrames();
    }
    EXPECT_NEAR(TrailRendererExtensions::GetTrailLength(trail), 7, 1e-4f);

    TrailRendererExtensions::SetAlphaKey(trail, 1, 0.5f);
    EXPECT_EQ(trail.Colors().alphaKeys.at(1).alpha, 0.5f);
    // The gradient has two alpha keys, so index 2 is the first one out of bounds. The call has to
    // report it and leave key 1 at 0.5.
    test::ExpectError("Key index was out of gradient alpha keys bounds!");
    TrailRendererExtensions::SetAlphaKey(trail, 2, 0.25f);
    EXPECT_EQ(trail.Colors().alphaKeys.at(1).alpha, 0.5f);
}

TEST(EngineExtensions, ABackgroundPictureWidensToTheCanvasAndGoesBackWhenItIsWideEnough) {
    ui::Canvas& canvas = ui::AddCanvas(test::AddNode("Canvas"));
    ui::Image& image = ui::AddImage(canvas, {.sprite = "ui/dot", .size = {2048, 1536}});
    const Vec2 sprite = image.GetSprite().Size();
    const Vec2 original{2048, 1536};
    // At 1080 pixels high a unit of the painted height is 1080 / 1536 pixels, so 16:9 needs 2730.67 units of width.
    const struct {
        Vec2 canvas;
        bool preserveAspect;
        Vec2 size;
    } cases[] = {{{1920, 1080}, false, {2730.67f, 1536}},
                 {{1440, 1080}, false, original},
                 {{2520, 1080}, true, {3584, 3584 * sprite.y / sprite.x}},
                 {{1200, 1080}, false, original}};
    // One image runs through all the cases, so each starts from the size that the last one left.
    // After 2520 has widened it to 3584, a canvas of 1200 needs only 1200 * 1536 / 1080 = 1706.67
    // units, less than 2048, and the original size has to return.
    for (const auto& [size, preserveAspect, expected] : cases) {
        ImageExtensions::TryFillCameraWidth(image, size, original, preserveAspect);
        EXPECT_NEAR(image.GetRect().Size().x, expected.x, 0.01f) << size.x;
        EXPECT_NEAR(image.GetRect().Size().y, expected.y, 0.01f) << size.x;
    }
    // An image without a sprite just takes the size of the canvas. By the rule of the painted
    // height it would be only about 8.89 units wide.
    ui::Image& plain = ui::AddImage(canvas, {.size = {5, 5}});
    ImageExtensions::TryFillCameraWidth(plain, {1920, 1080}, {5, 5}, false);
    EXPECT_EQ(plain.GetRect().Size(), Vec2(1920, 1080));
}

TEST(EngineExtensions, AWorldBackgroundWidensToTheViewAndGoesBack) {
    Screen::FitToWindow(1440, 1080);
    const Camera& camera = test::AddNode("Camera").Add<Camera>();
    Node& node = test::AddNode("Sky");
    node.SetPosition({0, 0, 10});
    auto& sky = node.Add<SpriteRenderer>(SpriteRendererDefinition{.sprite = "ui/dot", .size = Vec2(4, 2)});
    const Bounds original = sky.WorldBounds();
    // The view is measured at depth 10, where the sky stands. The sprite is 4 units wide at scale
    // 1, so view / 4 is the scale that fills it.
    const float view = camera.ViewSizeAt(10).x;

    SpriteRendererExtensions::TryFillCameraWidth(sky, camera, Vec3(1), original, true);
    EXPECT_NEAR(node.LocalScale().x, view / 4, 1e-4f);
    EXPECT_EQ(node.LocalScale().y, 1) << "keeps its height";

    // Back to the scale at which the original bounds were measured, so that the change in height
    // below comes from the second call alone. With the last argument false, the height grows by
    // the same factor as the width.
    node.SetLocalScale(1);
    SpriteRendererExtensions::TryFillCameraWidth(sky, camera, Vec3(1), original, false);
    EXPECT_NEAR(node.LocalScale().y, view / 4, 1e-4f);

    // A picture already as wide as the view goes back to the scale that it was made with.
    node.SetLocalScale(view);
    const Bounds wide = sky.WorldBounds();
    // Starting from a scale other than the expected one shows that the call really sets it back.
    node.SetLocalScale(view * 1.5f);
    SpriteRendererExtensions::TryFillCameraWidth(sky, camera, Vec3(view), wide, false);
    EXPECT_EQ(node.LocalScale(), Vec3(view));
    // The window setting is static, so it is not left at the 1440 by 1080 of this test.
    Screen::FitToWindow(1920, 1080);
}

TEST(TriggerAreaEvent, PassesOnWhatComesAndGoes) {
    Node& area = test::AddNode("Area");
    area.Add<BoxCollider>(Vec3(2), ColliderDefinition{.isTrigger = true});
    auto& relay = area.Add<TriggerAreaEvent>();
    std::vector<std::string> seen;
    relay.triggerEnter.Subscribe(&area, [&](Collider& other) { seen.push_back("in " + other.GetNode().Name()); });
    relay.triggerExit.Subscribe(&area, [&](Collider& other) { seen.push_back("out " + other.GetNode().Name()); });
    Node& ball = test::AddNode("Ball");
    ball.SetPosition({5, 0, 0});
    ball.Add<SphereCollider>(0.5f);
    // The ball is stepped once outside, once inside and once outside again. At x 5 with a radius
    // of 0.5 it reaches in only to 4.5, clear of the box, so the first frame must add nothing to
    // the list.
    test::StepFrames();
    ball.SetPosition({0, 0, 0});
    test::StepFrames();
    ball.SetPosition({5, 0, 0});
    test::StepFrames();
    EXPECT_EQ(seen, (std::vector<std::string>{"in Ball", "out Ball"}));
}

TEST(ValueLerp, ItStepsThroughItsDelayAndMayStartTheNextFromItsEnd) {
    ValueLerp lerp;
    std::vector<float> values;
    const auto keep = [&](float value) { values.push_back(value); };
    // The next run is started on the same object from within the completion of the first. Whatever
    // the first run clears at its end must not wipe out the callbacks just set, or 5 and 6 would
    // never arrive.
    lerp.StartLerp({.delay = 0.5f, .timeStep = 0.25f, .onUpdate = keep, .onComplete = [&] {
                        lerp.StartLerp(5, 6, 1, 0, 1, engine::Ease::Linear, {}, keep);
                    }});
    // Nine updates cover two steps of 0.25 for the delay, the five values from 0 to 1, and the 5
    // and 6 of the second run.
    for (int step = 0; step < 9; ++step) {
        lerp.UpdateManually();
    }
    EXPECT_EQ(values, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 5, 6}));
    EXPECT_EQ(lerp.LerpValue(), 6);
    EXPECT_FALSE(lerp.IsLerping());
    EXPECT_FALSE(lerp.OnUpdated || lerp.OnCompleted);
}

TEST(ValueLerp, ItsCallbacksCanBeReplacedWhileItRunsAndStartsAreCalledOnce) {
    ValueLerp lerp;
    int starts = 0;
    lerp.StartLerp({.timeStep = 0.5f, .onStart = [&] { ++starts; }});
    float last = -1;
    // The callback is set after the start and still receives the values. The initial -1 lies
    // outside the range of the run, so a callback that is never called would show.
    lerp.OnUpdated = [&](float value) { last = value; };
    for (int step = 0; step < 3; ++step) {
        lerp.UpdateManually();
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(last, 1);
}

TEST(EngineExtensions, APlaybackPositionWrapsRoundItsClipAndAColourKeepsItsHue) {
    AudioSource& source = test::AddNode().Add<AudioSource>();
    AudioSourceExtensions::SetTimeSamples(source, 250);
    EXPECT_EQ(source.TimeSamples(), 0) << "without a clip";
    source.SetClip(AudioClip::Load("ui/Click"));
    const int length = source.Clip()->Samples();
    // Two whole lengths are dropped and 50 samples remain, which holds as long as the clip is
    // longer than 50 samples.
    AudioSourceExtensions::SetTimeSamples(source, 2 * length + 50);
    EXPECT_EQ(source.TimeSamples(), 50);
    EXPECT_EQ(ColorExtensions::SetAlpha(colors::WHITE, 0.25f), (Color{1, 1, 1, 0.25f}));
}

TEST(CanvasHelper, APanelIsFittedToTheSafeAreaAndTheLackOfOneIsSaid) {
    Node& node = test::AddNode();
    // The node is inactive so that only the explicit call runs the helper and the message is
    // counted once.
    node.SetActive(false);
    node.Add<CanvasHelper>().UpdateSafeArea();
    EXPECT_EQ(test::CountLogged("No safe area rect"), 1);
    ui::RectTransform& panel = ui::AddRect(node, {.name = "Panel"});
    panel.SetAnchors({0.2f, 0.2f}, {0.3f, 0.3f});
    node.Add<CanvasHelper>(&panel, true).UpdateSafeArea();
    EXPECT_EQ(panel.AnchorMin().y, 0);
    EXPECT_EQ(panel.AnchorMax().y, 1);

    // Measured against the pixels of the panel's canvas, here the whole screen of 1920 by 1080 of the game's pixels.
    Screen::FitToWindow(3840, 2160);
    // The insets cut 192 from the left and 108 from the top. Over 1920 by 1080 each is a tenth,
    // hence the anchors 0.1 and 0.9; dividing by the window of 3840 by 2160 would give half of
    // that.
    Screen::SetSafeInsets({192, 0, 0, 108});
    ui::Canvas& canvas = ui::AddCanvas(test::AddNode(), {.reference = {1920, 1080}});
    ui::RectTransform& safeArea = ui::AddRect(canvas, {.name = "SafeArea", .anchor = ui::Fill});
    safeArea.GetNode().SetActive(false);
    safeArea.GetNode().Add<CanvasHelper>(&safeArea).UpdateSafeArea();
    EXPECT_EQ(safeArea.AnchorMin(), Vec2(0.1f, 0));
    EXPECT_EQ(safeArea.AnchorMax(), Vec2(1, 0.9f));
}

TEST(DragThreshold, AFingerTravelsTheSameInchesOnEveryScreen) {
    const float unknown = ui::EventSystem::DragThreshold();
    test::AddNode().Add<DragThreshold>();
    EXPECT_EQ(ui::EventSystem::DragThreshold(), unknown) << "without a density the engine's threshold stays";

    // The expected thresholds all come to 0.08 inch in the game's pixels: 144 * 0.08 = 11.52
    // rounds to 12, and 420 * 0.08 = 33.6 rounds to 34.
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
        // A new component is added for each screen so that the shared threshold is worked out
        // again from the density just set.
        test::AddNode().Add<DragThreshold>();
        EXPECT_EQ(ui::EventSystem::DragThreshold(), threshold) << displayDpi;
    }
}

TEST(EnumConverter, HubsAndTheirScenesGoBothWaysAndOtherScenesAreNoHub) {
    // Starts as Beach so that the Home expected after the failed lookup proves that the output is
    // overwritten even when the result is false.
    HubAreaType area = HubAreaType::Beach;
    EXPECT_FALSE(EnumConverter::HubFromScene(Scene::Map, area));
    EXPECT_EQ(area, HubAreaType::Home);
    for (const HubAreaType hub : engine::ValuesOf<HubAreaType>()) {
        EXPECT_TRUE(EnumConverter::HubFromScene(EnumConverter::SceneFromHub(hub), area));
        EXPECT_EQ(area, hub);
    }
    // The round trip above would also pass if two hubs had swapped scenes, so one pair is pinned
    // by name.
    EXPECT_EQ(EnumConverter::SceneFromHub(HubAreaType::Yard), Scene::Yard);
}

} // namespace
} // namespace lumbrook
