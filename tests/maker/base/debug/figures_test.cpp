#include <gtest/gtest.h>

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
    for (const auto& [fps, text] : {std::pair(9, "FPS:  09"), {60, "FPS:  60"}, {1120, "FPS: 120"}}) {
        PerformancePopUp::WriteFps(line, fps);
        EXPECT_EQ(line, text);
    }
    PerformancePopUp::WriteMemory(line, 512, 3800);
    EXPECT_EQ(line, "Memory:   512 MB /  3800 MB (13.4 %)");
    PerformancePopUp::WriteMemory(line, 3800, 3800);
    EXPECT_TRUE(line.ends_with("( 0.0 %)"));
}

TEST(PerformancePopUp, TheGraphKeepsOneSampleAPeriodAndLightsUpForTheWorst) {
    using namespace engine::colors;
    auto& graph = test::AddNode().Add<Graph>(Graph::Definition{.sections = {{60, 20, {}, GREEN}, {20, 80, {}, RED}},
                                                               .secondsToSave = 4,
                                                               .line = {.dataLength = 4, .startValue = 1}});
    graph.Init();
    test::StepSeconds(2.1F);
    graph.AddValue(40);
    graph.AddValue(0);
    EXPECT_EQ(graph.GetColorForIndicator(), GREEN);
    test::StepSeconds(1.1F);
    graph.AddValue(10);
    EXPECT_TRUE(std::ranges::equal(graph.Line().Heights(), std::array{100, 90, 90, 40}));
    EXPECT_EQ(graph.GetColorForIndicator(), RED);
}

TEST(LogEntry, ShowsTheStartOfTheFirstLine) {
    const std::string hundred(100, 'x');
    EXPECT_EQ(LogEntry::ShortTextOf(hundred + "\nmore"), hundred + "...");
    EXPECT_EQ(LogEntry::ShortTextOf(hundred.substr(1) + "\nmore"), hundred.substr(1));
    EXPECT_EQ(LogEntry::ShortTextOf("\nall\nof it"), "\nall\nof it");
    EXPECT_EQ(IntegrationTestEntry::TestNameOf(hundred + "x\nmore"), hundred) << "a test's name has no mark";
}

TEST(CreateSnapshotPopup, TakesOnlyANameThatStaysInItsFolder) {
    using namespace std::string_literals;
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
    panel.SetActive(true);
    EXPECT_EQ(seen, "hidden shown ");
}

TEST(DebugConsole, AClosedConsoleKeepsOnlyTheNewestLinesOfTheLog) {
    DebugConsole::RegisterLogs();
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
