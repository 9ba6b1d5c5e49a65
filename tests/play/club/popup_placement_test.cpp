/*
 * Opens the parental gate at several screen sizes and compares screen rectangles, to prove that
 * its card and close button fit the screen and do not cover the navigation bar. It then taps
 * through those same rectangles to check that the gate blocks the bar and can be closed.
 */
#include <gtest/gtest.h>

#include "engine/ui/inspection.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/scene_query.hpp"

namespace quillora::subscription {
namespace {

using engine::Rect;

// A missing node or one without a rectangle gives an empty one. Callers must rule that out first,
// since an empty rectangle could pass the placement checks and prove nothing.
Rect ScreenRectOf(const engine::Node* node) {
    return node != nullptr ? engine::ui::FindScreenRect(*node).value_or(Rect{}) : Rect{};
}

Rect ScreenRect(std::string_view name) {
    return ScreenRectOf(drive::FindNode(name));
}

// Half a unit of slack absorbs rounding: on a screen 1024 wide, a right edge at 1024.4 passes and
// one at 1024.6 fails.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float SLACK = 0.5F;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.Max().x <= outer.Max().x + SLACK &&
           inner.Max().y <= outer.Max().y + SLACK;
}

class GatePlacement : public testing::TestWithParam<engine::Vec2i> {};

TEST_P(GatePlacement, TheCardIsWhollyOnScreenAndClearOfTheBarWhoseButtonsItStillHoldsOff) {
    drive::Driver driver({.size = GetParam()});
    driver.Until("ProfileButton");
    driver.Wait(1);
    driver.Tap("ProfileButton");
    driver.Wait(1);

    const engine::Node* gate = drive::FindNode("SubscriptionParentalGatePopup");
    ASSERT_NE(gate, nullptr);
    // Searched for under the gate, so a node of the same name elsewhere cannot be picked up.
    const engine::Node* card = gate->FindDeep("Card");
    ASSERT_NE(card, nullptr);
    const Rect screen = ScreenRect("SubscriptionParentalGatePopup/Canvas");
    const Rect cardRect = ScreenRectOf(card);
    const Rect close = ScreenRectOf(card->FindDeep("Close"));
    ASSERT_FALSE(screen.IsEmpty() || cardRect.IsEmpty() || close.IsEmpty());
    EXPECT_TRUE(Inside(cardRect, screen) && Inside(close, screen));
    for (const char* part : {"NavigationBar/Holder", "PlayButton/Scaler/Holder/Face/Big"}) {
        const Rect bar = ScreenRect(part);
        ASSERT_FALSE(bar.IsEmpty()) << part;
        EXPECT_FALSE(cardRect.Overlaps(bar) || close.Overlaps(bar)) << part;
    }

    // Modal: the bar's Play button does not close the panel under the gate, and the gate's own close works.
    driver.Tap(ScreenRect("PlayButton/Scaler/Holder/Face/Big").Center());
    driver.Wait(1);
    ASSERT_NE(drive::FindNode("SubscriptionParentalGatePopup"), nullptr);
    // Uses the rectangle measured before the tap on Play, so the gate must not have moved since.
    driver.Tap(close.Center());
    driver.Wait(1);
    EXPECT_EQ(drive::FindNode("SubscriptionParentalGatePopup"), nullptr);
    // Closing the gate must leave the panel beneath it open.
    EXPECT_NE(drive::FindNode("ProfileButton"), nullptr);
}

// The sizes run from nearly square (5:4) to very wide (21:9), plus one portrait screen, and each
// names its test, as in 1024x768.
INSTANTIATE_TEST_SUITE_P(, GatePlacement,
                         testing::Values(engine::Vec2i{1024, 768}, engine::Vec2i{1280, 1024}, engine::Vec2i{1280, 720},
                                         engine::Vec2i{2520, 1080}, engine::Vec2i{1080, 1920}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace quillora::subscription
