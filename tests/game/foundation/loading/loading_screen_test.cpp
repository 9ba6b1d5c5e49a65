/*
 * Shows and hides a loading screen whose looks are missing or incomplete, and steps a layout whose
 * elements come from a pool. The helpers build the interface by hand: one makes a layout with its
 * caption and dots, the other a whole hidden screen with two layouts. Showing reports back through
 * a callback and hiding through the screen's visibility, so the tests step frames until either
 * happens or two seconds have passed.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "engine/ui/builders.hpp"
#include "game/foundation/loading/layout_base.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using namespace engine;

template <class T>
T& AddLayout(Node& screen, std::string_view name, int dots = 0) {
    Node& node = ui::AddRect(screen, {.name = name}).GetNode();
    std::vector<Renderer*> row;
    for (int dot = 0; dot < dots; ++dot) {
        // The shared name lets a test pick the dots out among the layout's other children.
        row.push_back(&ui::AddImage(node, {.name = "Dot"}));
    }
    return node.Add<T>(ui::AddImage(node, {.name = "Caption"}), row);
}

/// A loading screen that knows the Home of the hub layouts only, and whose claw look has a picture without frames.
TransitionController& AddScreen() {
    quillora::SavedData::Init();
    ui::Canvas& canvas = ui::AddCanvas(test::AddNode("Transition"));
    Node& root = ui::AddRect(canvas, {.name = "LoadingScreen"}).GetNode();
    // The screen starts hidden, before the controller is attached.
    root.SetActive(false);
    TransitionController::Definition screen{.root = &root,
                                            .fade = &ui::AddImage(root, {.name = "Fade"}),
                                            .dots = &ui::AddImage(root, {.name = "Dots"}),
                                            .hubLayout = &AddLayout<HubLayout>(root, "HubLayout"),
                                            .clawLayout = &AddLayout<ClawLayout>(root, "ClawLayout")};
    screen.loadingScreenHomeDataList.push_back({.area = HubAreaType::Home});
    // The single empty element gives this look a picture that has no frames, which is what leads
    // to the logged error for Map.
    screen.loadingScreenClawDataList.push_back({.area = HubAreaType::Home, .screenElements = {{}}});
    return canvas.GetNode().Add<TransitionController>(std::move(screen));
}

TEST(LoadingScreen, ComesUpAndGoesWithoutALookOrWithAPictureWithoutFrames) {
    TransitionController& screen = AddScreen();
    const struct {
        Scene target;
        std::string_view error;
    } cases[] = {{Scene::Yard, "No loading screen look for Yard on the way to Yard"}, {Scene::Map, "has no frames"}};
    // The same screen serves both rounds, so it has to be fully gone before the next one starts.
    for (const auto& [target, error] : cases) {
        test::ExpectError(error);
        bool shown = false;
        screen.ShowLoadingScreen(target, [&] { shown = true; });
        // The callback must come even though the look failed: a caller that waits for it before
        // changing the scene would otherwise hang.
        EXPECT_TRUE(test::StepUntil([&] { return shown; }, 2)) << NameOf(target);
        EXPECT_TRUE(screen.TryHideLoadingScreen());
        EXPECT_TRUE(test::StepUntil([&] { return !screen.ScreenVisible(); }, 2)) << NameOf(target);
    }
}

TEST(LoadingScreen, ALayoutCountsItsDotsUpAndTakesBackOnlyWhatItGaveOut) {
    HubLayout& layout = AddLayout<HubLayout>(test::AddNode(), "HubLayout", 4);
    const LoadingScreenData look{.screenElements = {{}, {}}};
    // Both elements of the look lack frames, which is beside the point here, so the error may be
    // logged.
    test::AllowError("has no frames");
    layout.ApplyData(look);
    std::vector<int> shown;
    // One step more than there are dots: the count goes 1, 2, 3, 4 and then back to 1, without a
    // step that shows none.
    for (int step = 0; step < 5; ++step) {
        layout.AnimateStep();
        shown.push_back(static_cast<int>(std::ranges::count_if(layout.GetNode().Children(), [](const Node* child) {
            return child->Name() == "Dot" && child->IsActiveSelf();
        })));
    }
    EXPECT_EQ(shown, (std::vector{1, 2, 3, 4, 1}));

    layout.ClearData();
    EXPECT_EQ(layout.PooledCount(), 2U);
    // Applying the look again takes the same two elements out of the pool. Clearing then puts back
    // two and not four, so repeated looks do not pile up elements.
    layout.ApplyData(look);
    EXPECT_EQ(layout.PooledCount(), 0U);
    layout.ClearData();
    EXPECT_EQ(layout.PooledCount(), 2U);

    LoadingScreenElementsPool pool(test::AddNode());
    LoadingScreenElement& element = pool.Get();
    pool.Release(element);
    test::ExpectError("returned to its pool twice");
    // The second return is logged and ignored. If it were accepted, the idle count would be 2 and
    // the same element could go to two users at once.
    pool.Release(element);
    EXPECT_EQ(pool.IdleCount(), 1U);
    EXPECT_EQ(&pool.Get(), &element);
}

} // namespace
} // namespace lumbrook
