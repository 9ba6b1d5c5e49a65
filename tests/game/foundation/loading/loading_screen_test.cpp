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

LayoutBase& AddLayout(Node& screen, std::string_view name) {
    Node& node = ui::AddRect(screen, {.name = name}).GetNode();
    return node.Add<LayoutBase>(ui::AddImage(node, {.name = "Caption"}), std::vector<Renderer*>{});
}

/// A loading screen that knows the Home of the hub layouts only, and whose claw look has a picture without frames.
TransitionController& AddScreen() {
    quillora::SavedData::Init();
    ui::Canvas& canvas = ui::AddCanvas(test::AddNode("Transition"));
    Node& root = ui::AddRect(canvas, {.name = "LoadingScreen"}).GetNode();
    root.SetActive(false);
    TransitionController::Definition screen{.root = &root,
                                            .fade = &ui::AddImage(root, {.name = "Fade"}),
                                            .dots = &ui::AddImage(root, {.name = "Dots"}),
                                            .hubLayout = &AddLayout(root, "HubLayout"),
                                            .clawLayout = &AddLayout(root, "ClawLayout")};
    screen.loadingScreenHomeDataList.push_back({.area = HubAreaType::Home});
    screen.loadingScreenClawDataList.push_back({.area = HubAreaType::Home, .screenElements = {{}}});
    return canvas.GetNode().Add<TransitionController>(std::move(screen));
}

TEST(LoadingScreen, ComesUpAndGoesWithoutALookOrWithAPictureWithoutFrames) {
    TransitionController& screen = AddScreen();
    const struct {
        Scene target;
        std::string_view error;
    } cases[] = {{Scene::Yard, "No loading screen look for Yard on the way to Yard"}, {Scene::Map, "has no frames"}};
    for (const auto& [target, error] : cases) {
        test::ExpectError(error);
        bool shown = false;
        screen.ShowLoadingScreen(target, [&] { shown = true; });
        EXPECT_TRUE(test::StepUntil([&] { return shown; }, 2)) << NameOf(target);
        EXPECT_TRUE(screen.TryHideLoadingScreen());
        EXPECT_TRUE(test::StepUntil([&] { return !screen.ScreenVisible(); }, 2)) << NameOf(target);
    }
}

} // namespace
} // namespace lumbrook
