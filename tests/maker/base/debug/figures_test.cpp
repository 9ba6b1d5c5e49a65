/*
 * Checks the debug tools that put figures, graphs, log lines and snapshot names on screen. Text
 * functions are called directly, while the graph parts hang on test nodes and move on by stepped
 * seconds and frames, because sampling and layout depend on them. Values enter a graph through
 * AddValue and are read back as line heights and an indicator colour. The last tests cover
 * visibility events and the capped queue that holds log lines for a closed console.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/event_trigger.hpp"
#include "maker/base/debug/logs/log_entry.hpp"
#include "maker/base/debug/performance/performance_pop_up.hpp"
#include "maker/base/debug/self_tests/content_integration_test.hpp"
#include "maker/base/debug/snapshots/ui/create_snapshot_popup.hpp"
#include "tests/support/frames.hpp"

namespace quillora::debug {
namespace {

TEST(PerformancePopUp, FiguresKeepTheirPlaces) {
    std::string line;
    // The text stays eight characters long whatever the value: 9 is filled up to " 09" and 1120
    // shows as "120", so the figures do not shift as they change.
    for (const auto& [fps, text] : {std::pair(9, "FPS:  09"), {60, "FPS:  60"}, {1120, "FPS: 120"}}) {
        PerformancePopUp::WriteFps(line, fps);
        EXPECT_EQ(line, text);
    }
    PerformancePopUp::WriteMemory(line, 512, 3800);
    // 512 of 3800 is 13.47 percent, and the expected 13.4 shows that the digit is cut off, not
    // rounded.
    EXPECT_EQ(line, "Memory:   512 MB /  3800 MB (13.4 %)");
    PerformancePopUp::WriteMemory(line, 3800, 3800);
    EXPECT_TRUE(line.ends_with("( 0.0 %)"));
}

TEST(PerformancePopUp, TheGraphKeepsOneSampleAPeriodAndLightsUpForTheWorst) {
    using namespace engine::colors;
    // Four points over four seconds make one sample a second. The red band covers values 0 to 20
    // in the lower 80 units of height, and the green one 20 to 60 in the 20 units above it.
    auto& graph = test::AddNode().Add<Graph>(Graph::Definition{.sections = {{60, 20, {}, GREEN}, {20, 80, {}, RED}},
                                                               .secondsToSave = 4,
                                                               .line = {.dataLength = 4, .startValue = 1}});
    graph.Init();
    test::StepSeconds(2.1F);
    // Two whole periods have passed, so 40 fills two points. The 0 that follows falls into the
    // same period and is dropped, which is why the indicator stays green.
    graph.AddValue(40);
    graph.AddValue(0);
    EXPECT_EQ(graph.GetColorForIndicator(), GREEN);
    test::StepSeconds(1.1F);
    graph.AddValue(10);
    // Within its band a value is placed in proportion: 40 is halfway up the green one, 80 + 10 =
    // 90, and 10 halfway up the red one, 40. Three samples have moved in from the right, so one
    // starting point at full height is left.
    EXPECT_TRUE(std::ranges::equal(graph.Line().Heights(), std::array{100, 90, 90, 40}));
    EXPECT_EQ(graph.GetColorForIndicator(), RED);
}

TEST(PerformancePopUp, TheLineSpreadsOverItsBackgroundAndRisesWithTheValue) {
    engine::Node& background = test::AddNode();
    auto& area = background.GetOrAdd<engine::ui::RectTransform>();
    area.SetSize({0, 100});
    auto& line = background.AddChild("Line").Add<UILineRenderer>(UILineRenderer::Definition{.dataLength = 4});
    line.Init(4, &area);
    // Set up before the layout gave it a width: the points spread out once it has one.
    EXPECT_EQ(line.spaceBetweenPoints, 0);
    area.SetSize({30, 100});
    test::StepFrames(1);
    // Four points have three gaps between them, so 30 / 3 = 10, and the last point lands on the
    // right edge.
    EXPECT_FLOAT_EQ(line.spaceBetweenPoints, 10);
    EXPECT_FLOAT_EQ(line.data.back().x, 30);
    // Without bands the height is a plain share of the largest value, 1.
    for (const auto& [value, height] : {std::pair(0.25F, 25.0F), {-1.0F, 0.0F}, {7.0F, 100.0F}}) {
        test::StepSeconds(1.1F);
        line.AddValue(value);
        // Values outside 0 to 1 are held at the ends: -1 gives 0 and 7 gives the full 100.
        EXPECT_FLOAT_EQ(line.data.back().y, height) << value;
    }
}

TEST(PerformancePopUp, TheGraphPutsItsHighestBandFirst) {
    auto& graph = test::AddNode().Add<Graph>(
        Graph::Definition{.sections = {{20, 10, {}, {}}, {60, 20, {}, {}}, {40, 5, {}, {}}}});
    graph.Init();
    std::vector<int> values;
    for (const GraphVerticalSection& section : graph.Sections()) {
        values.push_back(section.value);
    }
    EXPECT_EQ(values, (std::vector{60, 40, 20}));
    // The band heights 10, 20 and 5 add up to 35; the other 30 is a fixed addition, which an
    // expanded row also makes room for.
    EXPECT_FLOAT_EQ(graph.GetRect().Height(), 35 + 30);
}

TEST(PerformancePopUp, TheTimeLegendLeavesOutAnEmptyPlace) {
    auto& background = test::AddNode().Add<BackgroundRenderer>();
    // Without a text definition no labels are created at all.
    background.CreateLegend(std::nullopt, 4);
    EXPECT_TRUE(background.GetNode().Children().empty());
    background.CreateLegend(engine::ui::TextDefinition{.name = "Legend"}, 4);
    ASSERT_EQ(background.GetNode().Children().size(), 4U);
    background.GetNode().Children()[1]->Destroy();
    // The destroyed label is gone from the children only after a frame.
    test::StepFrames(1);
    background.SetSecondsToSave(60);
    std::vector<std::string> texts;
    for (const engine::Node* label : background.GetNode().Children()) {
        texts.push_back(label->Get<engine::ui::Text>()->GetText());
    }
    // Three labels are left, and their texts step evenly by 60 / 3 = 20 seconds, with no jump
    // where the second label was.
    EXPECT_EQ(texts, (std::vector<std::string>{"-60s", "-40s", "-20s"}));
}

TEST(PerformancePopUp, ARowGrowsByItsGraphAndOneWithoutAGraphOnlyShowsItsFigure) {
    engine::Node& row = test::AddNode();
    row.GetOrAdd<engine::ui::RectTransform>().SetSize({200, 32});
    auto& text = engine::ui::AddText(row, {.name = "Figure"});
    auto& light = engine::ui::AddImage(row, {.name = "Light"});
    auto& graph = row.AddChild("Chart").Add<Graph>(Graph::Definition{.sections = {{60, 70, {}, engine::colors::RED}}});
    auto& indicator = row.Add<Indicator>(text, light, &graph);
    test::StepFrames(1);
    indicator.Expand();
    // The row's own 32, the band's 70 and the graph's fixed 30. Collapsing has to bring back
    // exactly the 32.
    EXPECT_FLOAT_EQ(indicator.rectTransform->Height(), 32 + 70 + 30);
    EXPECT_TRUE(graph.GetNode().IsActiveSelf());
    indicator.Collapse();
    EXPECT_FLOAT_EQ(indicator.size.y, 32);
    EXPECT_FALSE(graph.GetNode().IsActiveSelf());

    auto& bare = test::AddNode("Bare").Add<Indicator>(text, light, nullptr);
    // The light is given a colour first, so that a change made by SetValue would show. With no
    // graph there are no bands to pick a colour from.
    light.SetColor(engine::colors::GREEN);
    bare.SetValue("FPS:  60", 60);
    EXPECT_EQ(text.GetText(), "FPS:  60");
    EXPECT_EQ(light.GetColor(), engine::colors::GREEN);
}

TEST(LogEntry, ShowsTheStartOfTheFirstLine) {
    const std::string hundred(100, 'x');
    // The limit is 100 characters, and the mark is added as soon as the first line reaches it: 100
    // get "...", 99 do not. A text that starts with a line break has no first line to cut out and
    // stays whole.
    EXPECT_EQ(LogEntry::ShortTextOf(hundred + "\nmore"), hundred + "...");
    EXPECT_EQ(LogEntry::ShortTextOf(hundred.substr(1) + "\nmore"), hundred.substr(1));
    EXPECT_EQ(LogEntry::ShortTextOf("\nall\nof it"), "\nall\nof it");
    EXPECT_EQ(IntegrationTestEntry::TestNameOf(hundred + "x\nmore"), hundred) << "a test's name has no mark";
}

TEST(CreateSnapshotPopup, TakesOnlyANameThatStaysInItsFolder) {
    using namespace std::string_literals;
    // The s suffix makes real strings, so "a\0b" keeps its zero character; as a plain literal it
    // would end after the "a". Names made up of dots are not refused as such: ".." leads out of
    // the folder, "..." is an ordinary name.
    for (const auto& [name, valid] : {std::pair(" a name "s, true),
                                      {"   "s, false},
                                      {""s, false},
                                      {"a/b"s, false},
                                      {"a\\b"s, false},
                                      {"a\0b"s, false},
                                      {".."s, false},
                                      {"..."s, true}}) {
        EXPECT_EQ(CreateSnapshotPopup::ValidateInput(name), valid) << name;
    }
}

TEST(EventTrigger, FollowsItsNodesVisibility) {
    engine::Node& panel = test::AddNode();
    auto& trigger = panel.Add<EventTrigger>();
    std::string seen;
    trigger.EnabledEvent.Subscribe(&trigger, [&seen] { seen += "shown "; });
    trigger.DisabledEvent.Subscribe(&trigger, [&seen] { seen += "hidden "; });
    panel.SetActive(false);
    panel.SetActive(true);
    // Switching on a node that is already on is no change and must raise nothing.
    panel.SetActive(true);
    EXPECT_EQ(seen, "hidden shown ");
}

TEST(DebugConsole, AClosedConsoleKeepsOnlyTheNewestLinesOfTheLog) {
    DebugConsole::RegisterLogs();
    // The queue is static, so lines logged before this point would spoil the count.
    DebugConsole::logsQueue.clear();
    for (std::size_t line = 0; line <= DebugConsole::MAX_QUEUED_LOGS; ++line) {
        engine::Log::Info("line {}", line);
    }
    EXPECT_EQ(DebugConsole::logsQueue.size(), DebugConsole::MAX_QUEUED_LOGS);
    EXPECT_EQ(DebugConsole::logsQueue.front().logString, "line 1");
    EXPECT_EQ(DebugConsole::logsQueue.back().logString, fmt::format("line {}", DebugConsole::MAX_QUEUED_LOGS));
}

} // namespace
} // namespace quillora::debug
