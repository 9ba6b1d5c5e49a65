/*
 * Drives scroll views, text fields, check boxes and drop-downs through fed touches and keystrokes,
 * and checks the state or events that come out. Each test builds its widgets on the fixture's
 * canvas, feeds input, steps frames so the widgets can react, then reads offsets, texts or logged
 * events. Expected values depend on the exact order of gestures, since later steps start from the
 * state that earlier ones left.
 */
#include "engine/platform/device.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/screen_space.hpp"
#include "engine/ui/ui.hpp"
#include "tests/engine/ui/fingers.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using namespace test;

class WidgetsTest : public testing::Test {
protected:
    static void TapOn(const Node& node) { Tap(ScreenRectOf(*node.Get<RectTransform>()).Center()); }

    // All strokes are fed before the frames are stepped, so a whole sequence such as text, arrows
    // and Enter must be handled in order.
    static void Type(std::initializer_list<Keystroke> strokes) {
        for (const Keystroke& stroke : strokes) {
            stroke.index() == 0 ? Input::FeedText(std::get<0>(stroke)) : Input::FeedKey(std::get<1>(stroke));
        }
        StepFrames();
    }

    /// 500 high in the bottom left corner, with 2000 of content.
    ScrollView& AddPage() {
        auto& page = AddScrollView(canvas, {.anchor = BottomLeft, .size = {500, 500}});
        AddRect(page.Content(), {.size = {0, 2000}});
        return page;
    }

    Canvas& canvas = AddCanvas(Scenes::Root());
};

TEST_F(WidgetsTest, AScrollViewGlidesOnStopsAtATouchAndSpringsBack) {
    ScrollView& page = AddPage();
    const auto offset = [&] { return page.Content().AnchoredPosition().y; };
    Drag({100, 100}, {150, 300});
    // The finger rises 200 but the content moves only 180: the first 20 go into telling a drag
    // from a tap.
    EXPECT_NEAR(offset(), 180, 0.1);
    Up({150, 300});
    StepFrames(10);
    Down({100, 100});
    const float caught = offset();
    EXPECT_GT(caught, 300);
    StepFrames(10);
    Up({100, 100});
    // Holding still for ten frames before letting go must leave no speed, so the content stays
    // where it was caught.
    EXPECT_EQ(offset(), caught);
    EXPECT_EQ(page.Content().AnchoredPosition().x, 0);

    page.SetNormalizedPosition(Vertical, 0);
    // Position 0 is the far end: 2000 of content less 500 of view leaves 1500 to scroll.
    EXPECT_EQ(offset(), 1500);
    Drag({100, 100}, {100, 400});
    // Past the end the content follows with resistance: a drag of 300 moves it by more than 50 and
    // less than 200.
    EXPECT_GT(offset(), 1550);
    EXPECT_LT(offset(), 1700);
    Up({100, 400});
    StepSeconds(1.5f);
    EXPECT_EQ(offset(), 1500);

    page.SetMovement(ScrollMovement::Clamped);
    Drag({100, 100}, {100, 400});
    EXPECT_EQ(page.NormalizedPosition(Vertical), 0);
}

TEST_F(WidgetsTest, ADragGoesToTheRowOrThePageByItsDirection) {
    ScrollView& page = AddPage();
    auto& row = AddScrollView(page.Content(), {.size = {0, 400}, .horizontal = true, .vertical = false});
    row.GetNode().SetAsFirstSibling();
    // The drags begin on this button, so a click would mean that a drag was also taken for a tap.
    AddButton(row.Content(), {.size = {3000, 0}}).Clicked.Subscribe(row, [] { ADD_FAILURE(); });

    Drag({400, 300}, {200, 350});
    Up({200, 350});
    EXPECT_LT(row.Content().AnchoredPosition().x, -150);
    EXPECT_EQ(page.Content().AnchoredPosition().y, 0);

    row.SetNormalizedPosition(Horizontal, 0);
    // Mostly upward, 200 against 50 sideways, so the page takes it although the finger lands on
    // the row.
    Drag({300, 200}, {250, 400});
    Up({250, 400});
    EXPECT_EQ(row.Content().AnchoredPosition().x, 0);
    EXPECT_GT(page.Content().AnchoredPosition().y, 150);
    EXPECT_FALSE(page.IsDragging());
}

TEST_F(WidgetsTest, ATextFieldEditsWholeCharactersAndEndsHoweverItLosesTheFocus) {
    auto& field = AddTextField(canvas, {.content = FieldContent::Password});
    auto& next = AddTextField(canvas, {.anchor = Top, .content = FieldContent::Digits, .characterLimit = 4});
    std::string log;
    field.Submitted.Subscribe(field, [&](const std::string& text) { log += "submit:" + text + " "; });
    field.EditEnded.Subscribe(field, [&](const std::string& text) { log += "end:" + text + " "; });

    Type({"lost"});
    TapOn(field.GetNode());
    EXPECT_TRUE(Input::WantsText());
    // Left and Backspace remove the €, Backspace at the start does nothing, Delete removes the a,
    // and x goes in front: "xñb". Enter ends the edit, so the last text is dropped.
    Type({"añ€b", Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, "x", Key::Enter, "lost"});
    EXPECT_EQ(field.Label().GetText(), "•••");
    EXPECT_EQ(std::exchange(log, ""), "submit:xñb end:xñb ");

    field.Focus();
    Tap({5, 5});
    field.Focus();
    Type({Key::Tab});
    Device::SetClipboardText("2a0\n1999");
    Type({Key::Paste});
    // The paste keeps only digits, 201999, and then the first four of them.
    EXPECT_EQ(next.GetText(), "2019");
    field.Focus();
    field.GetNode().SetActive(false);
    // One end each for the tap elsewhere, the Tab and the deactivation, and no submit.
    EXPECT_EQ(log, "end:xñb end:xñb end:xñb ");
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(WidgetsTest, CheckBoxesAndDropDownsReportOnlyRealChanges) {
    auto& box = AddCheckBox(canvas, {.text = "Agree", .anchor = BottomLeft});
    auto& sort = AddDropDown(canvas, {.options = {"Name", "Date"}});
    std::vector<int> values;
    // Codes 10 and 11 keep the box's reports apart from the list's indexes 0 and 1.
    box.ValueChanged.Subscribe(box, [&](bool isOn) { values.push_back(isOn ? 11 : 10); });
    sort.ValueChanged.Subscribe(sort, [&](int index) { values.push_back(index); });
    sort.SetValueSilently(1);
    StepFrames();

    TapOn(sort.GetNode());
    // The open list takes this tap, and closes.
    TapOn(box.GetNode());
    TapOn(*box.GetNode().Find("Label"));
    for (int pick = 0; pick < 2; ++pick) {
        TapOn(sort.GetNode());
        TapOn(*sort.GetNode().FindDeep("Name"));
    }
    // The silent set to 1 is not reported. Picking "Name" changes 1 to 0 once, and the second pick
    // changes nothing.
    EXPECT_EQ(values, (std::vector{11, 0}));
    EXPECT_EQ(sort.GetNode().Find("List"), nullptr);
}

} // namespace
} // namespace engine::ui
