/*
 * Checks where rectangles end up on the screen after anchoring, scaling and automatic layout. The
 * expected numbers assume a screen of 1920 by 1080 with its origin at the bottom left. Changes to
 * a rectangle show at once, while rows, columns and grids are settled by a stepped frame or by
 * Layout::Rebuild. Expected places are written as text, so a failure shows the whole rectangle.
 */
#include "engine/core/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/screen_space.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using test::StepFrames;

class LayoutTest : public testing::Test {
protected:
    /// "x y width height" on the screen.
    static std::string PlaceOf(const Component& component) {
        // The component's node must have a RectTransform, as the pointer is not checked.
        const Rect rect = ScreenRectOf(*component.GetNode().Get<RectTransform>());
        return fmt::format("{} {} {} {}", RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                           RoundToInt(rect.height));
    }

    Canvas& canvas = AddCanvas(Scenes::Root());
};

TEST_F(LayoutTest, RectanglesFollowTheScreenThroughTheScaler) {
    auto& bar = AddRect(canvas, {.anchor = TopEdge, .size = {0, 100}, .margin = {40, 0, 80, 0}});
    auto& corner = AddRect(bar, {.anchor = BottomRight, .position = {-20, 0}, .size = {60, 40}});
    int notices = 0;
    bar.SizeChanged.Subscribe(bar, [&] { ++notices; });
    // The side margins leave 1920 - 40 - 80 = 1800 in width, and the top edge puts the bar at 1080
    // - 100 = 980.
    EXPECT_EQ(PlaceOf(bar), "40 980 1800 100");
    EXPECT_EQ(PlaceOf(corner), "1760 980 60 40");
    EXPECT_EQ(bar.OffsetMax(), Vec2(-80, 0));

    Screen::FitToWindow(800, 600);
    StepFrames();
    // The 4:3 window makes the screen 1440 by 1080, and matching the width scales by 1440 / 1920 =
    // 0.75. The corner is then 45 by 30.
    EXPECT_EQ(PlaceOf(corner), "1320 1005 45 30");
    // In canvas units the bar is still 1800 wide, so its size has not changed.
    EXPECT_EQ(notices, 0);

    canvas.GetNode().Get<CanvasScaler>()->SetMatch(1);
    // Matching the height brings the scale back to 1 and narrows the canvas to 1440, so the bar
    // shrinks to 1320 and gives notice.
    EXPECT_EQ(PlaceOf(corner), "1280 980 60 40");
    EXPECT_EQ(notices, 1);
}

TEST_F(LayoutTest, TheNodeAndTheAnchoredPositionStayInStep) {
    auto& panel = AddRect(canvas, {.size = {400, 400}});
    auto& badge = AddRect(panel, {.anchor = Right, .size = {10, 10}});
    badge.GetNode().SetLocalPosition({150, 0, 0});
    panel.SetWidth(600);
    // The panel's right edge was at 200, so x 150 is -50 from it. That distance is kept when the
    // edge moves to 300, and the node goes to 250.
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(-50, 0));
    EXPECT_EQ(badge.GetNode().LocalPosition().x, 250);

    // One tween drives the anchored position and the other the node, at the same time; neither may
    // undo the other's axis.
    tween::MoveAnchoredY(badge, 30, 0.1f);
    tween::LocalMoveX(badge.GetNode(), 300, 0.1f);
    test::StepSeconds(0.2f);
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(0, 30));

    badge.GetNode().SetParent(canvas.GetNode(), Keep::World);
    EXPECT_EQ(PlaceOf(badge), "1250 565 10 10");
    // The badge keeps its place on the screen, so its distance is now measured from the canvas's
    // right edge: 1260 - 1920 = -660.
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(-660, 30));
}

TEST_F(LayoutTest, ARowFollowsItsChildrenUntilItIsDisabled) {
    auto& row = AddRow(canvas, {.anchor = BottomLeft, .padding = 10, .spacing = 5, .align = Bottom});
    auto& first = AddRect(row, {.size = {100, 80}});
    auto& second = AddRect(row, {.size = {50, 40}});
    StepFrames();
    // The width is 10 + 100 + 5 + 50 + 10 = 175, and the height is the taller child plus twice the
    // padding.
    EXPECT_EQ(PlaceOf(row), "0 0 175 100");
    EXPECT_EQ(PlaceOf(second), "115 10 50 40");

    first.GetNode().Add<LayoutElement>().SetPreferredWidth(20);
    StepFrames();
    // The preferred width of 20 replaces the child's own 100: 10 + 20 + 5 = 35.
    EXPECT_EQ(PlaceOf(second), "35 10 50 40");

    row.SetEnabled(false);
    // A working row would now put this child first, at x 10.
    second.GetNode().SetAsFirstSibling();
    StepFrames();
    EXPECT_EQ(PlaceOf(second), "35 10 50 40");

    row.SetEnabled(true);
    first.GetNode().SetActive(false);
    Layout::Rebuild(row.GetRect());
    // The inactive child takes neither room nor spacing: 10 + 50 + 10 = 70.
    EXPECT_EQ(PlaceOf(row), "0 0 70 60");
}

TEST_F(LayoutTest, WrappedTextDecidesTheHeightsAboveItInOneFrameAndThenRests) {
    auto& column = AddColumn(canvas, {.anchor = BottomLeft, .size = {500, 0}, .stretches = true});
    auto& row = AddRow(column);
    AddRect(row, {.size = {100, 10}});
    auto& text = AddText(row, {.text = "One", .flex = 1, .fontSize = 40});
    StepFrames();
    // The fixed child takes 100 of the column's 500, and the flexible text gets the rest.
    EXPECT_EQ(PlaceOf(text), "100 0 400 50");

    text.SetText("One two three four five six seven");
    StepFrames();
    // The new text needs two lines of 50 at this width. Its height depends on the width given from
    // above, and the column's height on the text, yet one frame settles both.
    EXPECT_EQ(PlaceOf(column), "0 0 500 100");

    // Nothing is laid out again while nothing changes size.
    text.GetRect().SetAnchoredX(0);
    StepFrames(2);
    // Another pass would have put the text back beside the fixed child.
    EXPECT_EQ(text.GetRect().AnchoredPosition().x, 0);
}

TEST_F(LayoutTest, GridsWrapToTheirWidthOrFillFixedRows) {
    // Cells are 100 by 100 with gaps of 10, so three columns need 320. A width of 20 still gets
    // one column, five cells high: 5 * 100 + 4 * 10 = 540. With fixed rows the cells fill
    // downwards first, so the fourth stands at the foot of the second column.
    const struct {
        GridDefinition definition;
        std::string_view whole;
        std::string_view fourthCell;
    } cases[] = {
        {{.size = {320, 0}}, "0 0 320 210", "0 0 100 100"},
        {{.size = {20, 0}, .align = TopLeft}, "0 0 20 540", "0 110 100 100"},
        {{.columns = 2}, "0 0 210 320", "110 110 100 100"},
        {{.rows = 2}, "0 0 320 210", "110 0 100 100"},
    };
    // Taken by value, because the definition is completed below while the table is const.
    for (auto [definition, whole, fourthCell] : cases) {
        definition.anchor = BottomLeft;
        definition.spacing = {10, 10};
        auto& grid = AddGrid(canvas, definition);
        const std::array cells{&AddRect(grid), &AddRect(grid), &AddRect(grid), &AddRect(grid), &AddRect(grid)};
        StepFrames();
        EXPECT_EQ(PlaceOf(grid), whole);
        EXPECT_EQ(PlaceOf(*cells[3]), fourthCell);
    }
}

} // namespace
} // namespace engine::ui
