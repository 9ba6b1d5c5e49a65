/*
 * Checks the camera's limits, glides and zooms, and the fade that darkens the world except for
 * chosen objects. Both are built by the fixture and moved on by stepping time. A glide may be cut
 * off by another glide, a zoom or a drag, and its callback must still run exactly once. The fade
 * changes the sorting order of spared objects, so each test step also looks at what is restored.
 */
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/stage.hpp"
#include "game/hub/world/stage/stage_layout.hpp"
#include "game/hub/world/stage/world_fade.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

using namespace engine;

class HubStage : public testing::Test {
protected:
    // Runs one frame after the members are built, so each test begins with a started scene.
    HubStage() { test::StepFrames(); }

    float X() const { return camera.GetNode().Position().x; }
    /// Where the right edge of the screen meets the nearest ground.
    float RightEdge() const { return camera.Camera().ViewportToWorld({1, 0, 12.7F}).x; }
    static RenderedObjectBase& AddObject(float z) {
        return stage::Stand(test::AddNode(), "Object", {0, 0, z}).Add<RenderedObjectBase>();
    }

    // Declared before the fade, which is built from it.
    CameraMove& camera = BuildCamera(test::AddNode(), 0);
    WorldFade& fade = BuildWorldFade(test::AddNode(), camera);
};

TEST_F(HubStage, TheScreenNeverPassesTheEndOfTheWorldWhateverTheZoom) {
    EXPECT_NEAR(camera.Camera().ViewportToWorld({0.5F, 0, 12.7F}).y, 0, 0.01F);
    camera.Zoom(1.5F, -2.4F);
    test::StepSeconds(1);
    EXPECT_NEAR(camera.Camera().FieldOfView(), stage::CAMERA_FIELD_OF_VIEW / 1.5F, 0.001F);
    EXPECT_NEAR(camera.GetNode().Position().y, stage::CAMERA_HEIGHT - 2.4F, 0.001F);
    // Far beyond the world, so the camera stops where the screen's right edge meets 24.
    camera.TryUpdateCameraPos(100);
    EXPECT_NEAR(RightEdge(), 24, 0.001F);

    // Zooming out widens the view, so the camera has to move back to keep that edge at 24.
    camera.Zoom(1, 0);
    test::StepSeconds(1);
    EXPECT_NEAR(RightEdge(), 24, 0.001F);
    EXPECT_NEAR(camera.GetNode().Position().y, stage::CAMERA_HEIGHT, 0.001F);
}

TEST_F(HubStage, EveryGlideCallsBackOnceEvenIfItsCallbackStartsAnother) {
    std::string calls;
    camera.MoveCameraToX(9, [&] {
        calls += 'a';
        camera.MoveCameraToX(-9, [&] { calls += 'b'; });
    });
    // Three frames leave the first glide unfinished.
    test::StepFrames(3);
    camera.MoveCameraToX(3, [&] { calls += 'c'; });
    // The new glide cuts off the first, whose callback starts the one to -9. That one is cut off
    // in turn, so both have called back before the glide to 3 begins.
    EXPECT_EQ(calls, "ab");
    test::StepSeconds(1);
    EXPECT_EQ(calls, "abc");
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(HubStage, OnlyALockedCameraGlidesThroughDragsAndZooms) {
    camera.MoveCameraToX(9);
    camera.Zoom(1.5F, 0);
    test::StepSeconds(1);
    EXPECT_LT(X(), 1);

    camera.MoveCameraToX(9);
    camera.Zoom(1, 0);
    // Locked after the zoom was asked for, yet neither that zoom nor the drag that follows stops
    // the glide.
    camera.SetLocked(true);
    camera.TryUpdateCameraPos(-5);
    test::StepSeconds(1);
    EXPECT_FLOAT_EQ(X(), 9);
}

TEST_F(HubStage, TheFadeLiftsWhatItSparesAndLetsOnlyThatBeTouched) {
    RenderedObjectBase& near = AddObject(4);
    RenderedObjectBase& far = AddObject(6);
    RenderedObjectBase& doomed = AddObject(6);
    int hides = 0;
    fade.Hidden.Subscribe(fade, [&] { ++hides; });
    // Nothing is shown yet, so this must not raise Hidden; the count at the end stays at 1.
    fade.Hide();

    // With nothing spared, depth decides: the object at 4 is in front of the fade at 5 and can be
    // touched, the one at 6 cannot.
    fade.ShowExcept({}).SetPositionZ(5);
    const BoxCollider& box = *camera.GetNode().FindDeep("FadeOverlay")->Get<BoxCollider>();
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_TRUE(fade.CanHit(near.GetNode()));
    EXPECT_FALSE(fade.CanHit(far.GetNode()));

    near.SetSortingOrder(1);
    fade.ShowExcept({&near});
    // Replaces the spared set: near gets its own order of 1 back, and far is lifted once although
    // it is listed twice.
    fade.ShowExcept({&far, &doomed, &far});
    EXPECT_EQ(near.SortingOrder(), 1);
    EXPECT_EQ(far.SortingOrder(), 3);
    EXPECT_FALSE(fade.CanHit(near.GetNode()));
    EXPECT_TRUE(fade.CanHit(far.GetNode()));

    // A spared object may be destroyed while the fade is up, and hiding must still restore the
    // others.
    doomed.GetNode().Destroy();
    test::StepFrames();
    fade.Hide();
    EXPECT_EQ(far.SortingOrder(), 0);
    EXPECT_EQ(hides, 1);
    test::StepSeconds(0.4F);
    EXPECT_FALSE(fade.IsVisible());
    EXPECT_FALSE(box.IsEnabled());
}

} // namespace
} // namespace lumbrook::hub
