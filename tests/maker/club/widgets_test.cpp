#include <gtest/gtest.h>

#include "engine/platform/application.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/native/quill_tools.hpp"
#include "maker/club/accounts/authentication_data_value.hpp"
#include "maker/club/forms/form_kit.hpp"
#include "maker/club/layout/min_max_rect_size_based_on_targets.hpp"
#include "maker/club/layout/simple_layouts.hpp"
#include "maker/club/layout/toggle_height.hpp"
#include "maker/club/widgets/image_content.hpp"
#include "maker/club/widgets/time_formatter.hpp"
#include "tests/support/maker_app.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;
using test::StepFrames;

ui::Canvas& AddCanvas() {
    return kit::AddCanvas(test::AddNode(), 0);
}

TEST(ClubLayout, AColumnAndAFrameFollowWhatIsThere) {
    auto& column = ui::AddRect(AddCanvas(), {.anchor = ui::Top});
    auto& first = ui::AddRect(column, {.anchor = ui::Top, .size = {10, 300}});
    auto& second = ui::AddRect(column, {.anchor = ui::Top, .size = {10, 50}});
    column.GetNode().Add<SimpleVerticalLayout>(
        SimpleVerticalLayout::Options{.spacing = 20, .topPadding = 10, .botPadding = 30, .updateHeight = {column}});
    auto& frame = ui::AddRect(AddCanvas(), {.size = {70, 0}});
    frame.GetNode().Add<MinMaxRectSizeBasedOnTargets>(
        MinMaxRectSizeBasedOnTargets::Options{.targets = {first, second}});
    StepFrames(2);
    EXPECT_EQ(second.GetNode().LocalPosition().y, -330);
    EXPECT_EQ(column.Height(), 410);
    EXPECT_EQ(frame.Size(), engine::Vec2(70, 350));

    // As many children as before, but not the same ones.
    first.GetNode().Destroy();
    auto& third = ui::AddRect(column, {.anchor = ui::Top, .size = {10, 5}});
    StepFrames();
    EXPECT_EQ(third.GetNode().LocalPosition().y, -80);
    EXPECT_EQ(frame.Height(), 200);
}

TEST(ClubLayout, AHeightThatIsToggledHalfwayTurnsBack) {
    auto& toggle = ui::AddRect(AddCanvas(), {.size = {10, 100}}).GetNode().Add<ToggleHeight>(100.0F, 300.0F);
    std::vector<bool> ends;
    toggle.ExpandStateChangeEnded.Subscribe(toggle, [&ends](bool expanded) { ends.push_back(expanded); });
    toggle.Expand(true);
    test::StepSeconds(0.2F);
    EXPECT_GT(toggle.GetRect().Height(), 150);
    toggle.Toggle();
    test::StepSeconds(0.5F);
    EXPECT_EQ(toggle.GetRect().Height(), 100);
    EXPECT_EQ(ends, std::vector{false});
}

TEST(ClubWidgets, ABannerTakesItsPicturesShapeAndOpensOnlyWebLinks) {
    auto& image = ui::AddImage(AddCanvas(), {.size = {800, 10}});
    auto& banner = image.GetNode().Add<ImageContent>(image);
    for (const char* link : {"ftp://example.com/a", "/relative", ""}) {
        banner.Setup(engine::Texture::Create(100, 50), link);
        banner.OnPointerClick({});
    }
    StepFrames();
    EXPECT_EQ(banner.GetRect().Height(), 400);
    EXPECT_EQ(test::CountLogged("was invalid."), 3);
}

TEST(ClubWidgets, TimesShowTheirTwoLargestUnits) {
    const std::pair<double, std::string_view> cases[] = {{104580, "1d 5h"}, {172860, "2d"},   {43500, "12h 5m"},
                                                         {10805, "3h"},     {645, "10m 45s"}, {0.9, "0s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeFormatter::FormatTimespanToString(engine::SpanOfSeconds(seconds)), text);
    }
}

TEST(ClubForms, APasswordIsMaskedAgainOnceItIsCleared) {
    ui::TextField& field = form::AddPasswordField(AddCanvas(), "Password", "input_password");
    const auto& eye = field.GetNode().Find("Eye")->Get<ui::Button>()->Clicked;
    eye.Raise();
    field.SetText("ab");
    EXPECT_EQ(field.Label().GetText(), "\u2219\u2219");
    eye.Raise();
    EXPECT_EQ(field.Label().GetText(), "ab");
    field.SetText("");
    field.SetText("c");
    EXPECT_EQ(field.Label().GetText(), "\u2219");
}

TEST(ClubForms, TheCodeCaretDoesNotFlickerAfterALongFrame) {
    ui::TextField& field = form::AddCodeField(AddCanvas());
    const engine::Node& caret = *field.GetNode().Find("DigitCaret");
    field.Focus();
    test::StepSeconds(0.45F);
    engine::Application::Step(0.3F);
    int flips = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const bool shown = caret.IsActiveSelf();
        StepFrames();
        flips += shown != caret.IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(flips, 1);
}

TEST(ClubAccountData, TheSharedCopyWinsUnlessTheValueWasSetMeanwhile) {
    test::StartBasePackage();
    QuillTools& tools = *QuillTools::Instance();
    tools.SetValue("followed", "shared");
    tools.SetValue("changed", "shared");
    AuthenticationDataStringValue followed("followed");
    AuthenticationDataStringValue changed("changed");
    EXPECT_EQ(followed.Value(), "");
    changed.SetValue("new");
    test::StepSeconds(1);
    EXPECT_EQ(followed.Value(), "shared");
    EXPECT_EQ(changed.Value(), "new");
    EXPECT_EQ(tools.GetValue("changed"), "new");
}

} // namespace

} // namespace quillora::subscription
