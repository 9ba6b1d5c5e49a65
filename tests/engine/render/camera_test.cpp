/*
 * Looks through one tilted perspective camera and checks its conversions, the order in which it
 * draws, and the notices renderers get on entering or leaving its view. The expected numbers
 * follow from its place and angle: the origin lies in the middle of the view, sqrt(200) away.
 * Order and visibility are asked for directly, without drawing a picture.
 */
#include "engine/render/camera.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/scenes.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A perspective camera that looks down at the origin from 45 degrees.
class CameraTest : public testing::Test {
protected:
    CameraTest() { camera.GetNode().SetLocalEuler({45, 0, 0}); }

    static SpriteRenderer& AddSquare(Node& parent, Vec3 position, int order = 0) {
        return AddSprite(parent, "Square", {.sprite = Sprite::White(), .order = order}, position);
    }

    // Declared before the camera, whose initializer already adds a child to it.
    Node& root = Scenes::Root();
    Camera& camera = root.AddChild("Camera", {0, 10, -10})
                         .Add<Camera>(CameraDefinition{.projection = Projection::Perspective, .fieldOfView = 90});
};

TEST_F(CameraTest, ConversionsRaysAndTheDrawingMatrixAgree) {
    // At 90 degrees the view is as high above its middle as it is deep, so at depth 10 the right
    // edge is at 10 times the aspect.
    EXPECT_NEAR(camera.ViewportToWorld({1, 0.5, 10}).x, 10 * Screen::Aspect(), 0.001);
    EXPECT_LT(glm::distance(camera.WorldToViewport({0, 0, 0}), Vec3(0.5, 0.5, std::sqrt(200))), 0.001);

    const Vec3 point(3, 1, 2);
    const Vec3 screen = camera.WorldToScreen(point);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), point), 0.001);
    const Ray ray = camera.ScreenPointToRay(Vec2(screen));
    // A ray through a point's pixel must pass through the point itself, here at their distance
    // from the ray's origin.
    EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.001);
    const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);
    // Dividing by w gives -1 to 1 across the view; adding 1 and halving gives 0 to 1, which the
    // screen size turns into pixels.
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), Vec2(screen)), 0.01);
}

TEST_F(CameraTest, OrderIsByLayerThenOrderThenDepthAndGroupsStayTogether) {
    Renderer& upperLayer = AddSquare(root, {0, 0, 9}, -9);
    upperLayer.SetSortingLayer(1);
    Renderer& higherOrder = AddSquare(root, {0, 0, 9}, 1);
    // Depth is measured along the view, not straight from the camera. This square is 16.2 away in
    // a straight line and the one called farther only 15.6, yet along the view they are 14.1 and
    // 15.6 deep.
    Renderer& nearer = AddSquare(root, {8, 0, 0});
    Node& group = root.AddChild("Group", {0, 0, 1});
    group.Add<SortingGroup>();
    // Orders within a group count only there: 50 and -50 settle these two, while the group takes
    // its place among the others by its own depth.
    Renderer& groupFront = AddSquare(group, {0, 0, 5}, 50);
    Renderer& groupBack = AddSquare(group, {0, 0, -5}, -50);
    Renderer& farther = AddSquare(root, {0, 0, 2});
    // Outside the view, and the next one is switched off, so neither may appear in the order.
    AddSquare(root, {100, 0, 0});
    AddSquare(root, {0, 0, 0}).SetEnabled(false);

    EXPECT_EQ(DrawOrderOf(camera),
              (std::vector{&farther, &groupBack, &groupFront, &nearer, &higherOrder, &upperLayer}));
}

TEST_F(CameraTest, ArtInOneTiltedPlaneKeepsTheOrderOfItsMaking) {
    Node& board = root.AddChild("Board", {1.3, 0, 2.7});
    // Tilted like the camera, the board has the same depth all over. The sine spreads the squares
    // so that rounding makes their depths differ a little, which must not upset the order.
    board.SetLocalEuler({45, 0, 0});
    std::vector<Renderer*> made;
    for (int i = 0; i < 30; ++i) {
        made.push_back(&AddSquare(board, {0, 3 * std::sin(i), 0}));
    }
    EXPECT_EQ(DrawOrderOf(camera), made);
}

TEST_F(CameraTest, VisibilityNoticesNeedNoDrawing) {
    Renderer& square = AddSquare(root, {0, 0, 0});
    std::string story;
    square.BecameVisible.Subscribe(square, [&] { story += "seen "; });
    square.BecameInvisible.Subscribe(square, [&] { story += "gone "; });

    // Half the view's width at the origin's depth. A square centred 0.3 beyond it still reaches in
    // with its side; 2 beyond, it is gone.
    const float edge = std::sqrt(200.0f) * Screen::Aspect();
    for (const float x : {0.0f, edge + 0.3f, edge + 2, 0.0f}) {
        square.GetNode().SetPosition({x, 0, 0});
        Graphics::Cull();
        story += "| ";
    }
    EXPECT_EQ(story, "seen | | gone | seen | ");
}

} // namespace
} // namespace engine
