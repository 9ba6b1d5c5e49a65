/*
 * Checks which state the start controller leaves the subscription button in, with and without a
 * registered panel template.
 */
#include "maker/base/startup/start_scene_controller.hpp"

#include "engine/scene/templates.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

using engine::Node;

/// Starts a controller inside "Holder" and says what became of the club's button.
std::string StartIn(StartSceneController::Definition definition) {
    Node& holder = test::AddNode("Holder");
    holder.AddChild("Start").Add<StartSceneController>(definition);
    test::StepFrames();
    const Node* button = holder.Find("SubscriptionPanel/SubscriptionButton");
    holder.Destroy();
    return button ? (button->IsActiveSelf() ? "shown" : "hidden") : "absent";
}

TEST(StartSceneController, PutsTheClubsPanelBesideItselfAndShowsItsButton) {
    // Has to run before the registration, which stays in force for the calls after it. Without a
    // template no panel is created.
    EXPECT_EQ(StartIn({.disable_default_subscription_panel = false}), "absent");
    // The button starts inactive, so "shown" proves that the controller switched it on, and
    // "hidden" that the disabled setting left it off.
    engine::Templates::Register("SubscriptionPanel",
                                [](Node& panel) { panel.AddChild("SubscriptionButton").SetActive(false); });
    EXPECT_EQ(StartIn({.disable_default_subscription_panel = false}), "shown");
    EXPECT_EQ(StartIn({.disable_default_subscription_panel = true}), "hidden");
}

} // namespace
} // namespace quillora
