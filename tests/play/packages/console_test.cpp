/*
 * Drives the running game through its debug console and checks what taps and typed text leave on
 * screen, in the saved data and in the log. Settings and saves are written before the Driver is
 * constructed, since the app reads them as it starts; a test about a restart plays its first run
 * inside InEarlierRun and then starts a second Driver on what that run left. Many tests seed a
 * save with the console open, run until the Intro scene and reach a tab through OpenTab. Nodes are
 * looked up by name, and "#n" after a name picks the n-th match, counted from one.
 */
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_space.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "maker/base/ads/ad_service.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/ab_testing.hpp"
#include "maker/base/debug/console/console.hpp"
#include "maker/base/debug/console/console_layout.hpp"
#include "maker/base/debug/console/debug_error_text.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/integration_test.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/debug/performance/performance_monitor.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/base/debug/self_tests/integration_test_controller.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/play/packages/console_fixture.hpp"
#include "tests/support/maker_app.hpp"

namespace quillora {
namespace {

using drive::Driver;
using drive::FindNode;
using drive::FindNodes;
using drive::TextOf;
using engine::Contains;
using engine::crypto::Sha512Hex;
using test::OpenTab;
using test::TypeInto;

// Seven taps in a row on the hidden button bring up the field for the code. A smaller count lets a
// test stop short of that.
void Knock(Driver& driver, int times = 7) {
    for (int tap = 0; tap < times; ++tap) {
        driver.Tap("HiddenButton");
    }
}

// The newline submits the text. Without it the text only stands in the field, which is why the
// first test calls TypeInto directly for a code that must not count.
void Enter(Driver& driver, const std::string& text) {
    TypeInto(driver, "ConsoleInput", text + "\n");
}

// Matches are numbered from one, so the count of rows is also the number of the newest row. The
// list needs at least one row, as the name would otherwise end in #0.
std::string LastRow() {
    return TextOf(fmt::format("LogEntry#{}", FindNodes("LogEntry").size()));
}

// Kept out of line so that it has a stack frame of its own, since rows fold by the place that
// logged them and not by their text alone.
[[gnu::noinline]] void FailHere() {
    engine::Log::Error("broken");
}

// Written otherwise than the one above, so that the compiler does not fold the two into one.
[[gnu::noinline]] void FailThere() {
    // Formats to the same text as FailHere, so the two rows differ in nothing but their place.
    engine::Log::Error("{}", "broken");
}

// Types without tapping a field first, so the popup must have put the focus on its name field when
// it opened. The wait lets the snapshot be written or uploaded before the caller reads the result.
void CreateSnapshot(Driver& driver, const std::string& name) {
    driver.Tap("CreateSnapshot");
    driver.Type(name);
    driver.Tap("Confirm");
    driver.Wait(1.5F);
}

TEST(Console, OpensOnlyForTheGestureAndTheCodeAndStaysOpen) {
    // The settings hold the digest of the code, not the code itself. The doubled braces are fmt's
    // escapes for single ones in the JSON.
    test::WriteSettings(fmt::format(R"({{"base": {{"console_code_digest": "{}"}}}})", Sha512Hex("open up")));
    test::InEarlierRun([] {
        Driver driver;
        driver.Until("Intro");
        // Six taps, one elsewhere and one more make seven on the button, but not in a row, so no
        // field comes up. The last of them starts a new count, which the six further taps below
        // complete.
        Knock(driver, 6);
        driver.Tap("900,600");
        Knock(driver, 1);
        EXPECT_FALSE(FindNode("ConsoleInput"));
        Knock(driver, 6);
        TypeInto(driver, "ConsoleInput", "open up");
        // The field is still there after 14 seconds and gone one second later: it closes by itself
        // when nothing is submitted, and the code standing in it opens nothing.
        driver.Wait(14);
        EXPECT_TRUE(FindNode("ConsoleInput"));
        driver.Wait(1);
        EXPECT_FALSE(FindNode("ConsoleInput") || DebugConsole::console_open) << "A code that was not submitted counts.";

        // The code must match exactly, so a trailing space spoils it. A console command is no way
        // in either, and a wrong entry takes the field away again.
        for (const char* wrong : {"open up ", "add_coins"}) {
            Knock(driver);
            Enter(driver, wrong);
            EXPECT_FALSE(FindNode("ConsoleInput") || DebugConsole::console_open) << wrong;
        }
        Knock(driver);
        // This one word works without the code: it shows the performance panel while the console
        // stays closed.
        Enter(driver, "performance");
        EXPECT_TRUE(FindNode("PerformancePopUp") && !DebugConsole::console_open);
        // No knock comes before this entry, so the field must have stayed open after
        // "performance".
        Enter(driver, "open up");
        OpenTab(driver, "Logs");
        EXPECT_TRUE(TextOf("LogEntry#1").starts_with("Bundle ID: ")) << TextOf("LogEntry#1");
        // Command names are matched by case, so "Help" is unknown, while the extra word in "help
        // me" does not keep "help" from running.
        Enter(driver, "Help");
        EXPECT_EQ(LastRow(), "Command 'Help' not found, use 'help' to get all commands");
        Enter(driver, "help me");
        EXPECT_EQ(LastRow(), "List of all available commands:");
        OpenTab(driver, "Versions");
        EXPECT_EQ(TextOf("LogEntry#1"), "Quillora Base: 2.0.160 June 21, 2024");
        OpenTab(driver, "General");
        driver.Tap("CopyInfo");
        EXPECT_TRUE(engine::Device::ClipboardText().starts_with("Build Generator: 'production'\nBranch: '"));
        driver.Tap("PopUpSwitch");
    });

    // The second run needs neither knock nor code: the console and the performance panel come back
    // from what the first run saved.
    Driver driver;
    driver.Until("Intro");
    EXPECT_TRUE(FindNode("ConsoleMenu") && FindNode("PerformancePopUp"));
    Enter(driver, "close");
    EXPECT_FALSE(FindNode("ConsoleMenu") || FindNode("ConsoleInput"));
    // The default of -1 tells a stored 0 from a missing key: closing has to write the flag, not
    // just leave it out.
    EXPECT_EQ(SavedData::GetInt("debug_console_enabled", -1), 0);
}

TEST(Console, ThePerformancePanelGrowsByItsGraphsAndShrinksBack) {
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    Enter(driver, "performance");
    const auto heightOf = [](engine::Node* node) { return node->Get<engine::ui::RectTransform>()->Height(); };
    // Taken before the panel is expanded, because both later checks measure against it.
    const float collapsed = heightOf(FindNode("PerformancePopUp"));
    driver.Tap("ExpandCollapse");
    EXPECT_EQ(TextOf("ExpandCollapse"), "Collapse");
    // Each row unfolds its own graph.
    const std::vector<engine::Node*> charts = {FindNode("Frames/Chart"), FindNode("Memory/Chart")};
    // The heights of both charts are read next, so a missing chart has to end the test here.
    ASSERT_TRUE(charts[0] && charts[1]);
    // The panel must grow by exactly the two charts: a collapsed height of 100 with charts of 60
    // and 80 would have to give 240.
    EXPECT_NEAR(heightOf(FindNode("PerformancePopUp")), collapsed + heightOf(charts[0]) + heightOf(charts[1]), 0.5F);
    driver.Tap("ExpandCollapse");
    EXPECT_EQ(TextOf("ExpandCollapse"), "Expand");
    EXPECT_NEAR(heightOf(FindNode("PerformancePopUp")), collapsed, 0.5F);
}

TEST(Console, TheHiddenButtonIsClearOfEveryScenesClickAreas) {
    const auto rectOf = [](const engine::Node* node) {
        return engine::ui::ScreenRectOf(*node->Get<engine::ui::RectTransform>());
    };
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    lumbrook::PlayerData().SetMapEnabled(true);
    // Measured once in the Intro and compared in all the scenes below, which relies on the button
    // keeping its place on the screen when a scene is loaded.
    const engine::Rect hidden = rectOf(FindNode("HiddenButton"));
    OpenTab(driver, "General");
    for (const std::string scene : {"Intro", "Home", "Yard", "Beach", "Map", "ClawMinigame"}) {
        lumbrook::HubData().SetEnergy(5);
        driver.Load(scene);
        driver.Wait(2);
        // Tapped anew after each load, since the areas to be marked are those of the scene just
        // loaded. The General tab stays open from one scene to the next.
        driver.Tap("ShowHitboxes");
        ASSERT_EQ(engine::Scenes::CurrentName(), scene);
        // Without a single hitbox the loop below would check nothing and the scene would pass.
        ASSERT_TRUE(FindNode("Hitbox"));
        for (const engine::Node* hitbox : FindNodes("Hitbox")) {
            const engine::Rect rect = rectOf(hitbox);
            // An area at least six times as tall as the button counts as a backdrop and may lie
            // under it. With a button 50 high, the limit is 300.
            const bool isBackdrop = rect.Size().y >= hidden.Size().y * 6;
            // Two rectangles overlap when, on both axes, the larger minimum is below the smaller
            // maximum. Spans of 0 to 10 and 10 to 20 give 10 < 10, so areas that merely touch do
            // not count.
            const bool overlaps =
                glm::all(glm::lessThan(glm::max(rect.Min(), hidden.Min()), glm::min(rect.Max(), hidden.Max())));
            EXPECT_FALSE(overlaps && !isBackdrop) << scene << ": " << hitbox->Path();
        }
    }
    driver.Tap("RemoveHitboxes");
    EXPECT_FALSE(FindNode("Hitbox"));
}

TEST(Console, TheLogFoldsRepeatsKeepsTheNewestAndReportsAFailedSave) {
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    OpenTab(driver, "Logs");
    for (int line = 0; line < 5000; ++line) {
        engine::Log::Info("line {}", std::min(line, 4995));
    }
    driver.Tap("PauseLogs");
    engine::Log::Info("dropped");
    driver.Tap("PauseLogs");
    EXPECT_EQ(FindNodes("LogEntry").size(), 300U);
    EXPECT_EQ(LastRow(), "line 4995");
    EXPECT_EQ(TextOf("LogEntry/Counter#300"), "5");

    driver.Tap("CopyLogs");
    const std::string copied = engine::Device::ClipboardText();
    EXPECT_TRUE(copied.starts_with("Quillora Base") && Contains(copied, "AdServices.state: 3\n"));
    // Splitting at a text that occurs n times gives n + 1 parts, so two parts mean one occurrence,
    // although that row stands for five lines.
    EXPECT_EQ(engine::Split(copied, "line 4995\n").size(), 2U) << "each row is copied once";
    driver.Tap("SaveLogs");
    driver.Step(2);
    EXPECT_EQ(test::CountLogged("Logs were saved in: "), 1);

    // With a slash in the bundle id the logs cannot be written, which brings about the failure to
    // be reported. The count of success lines must then stay at one.
    BaseSettings::Current().bundle_id = "no/folder";
    test::ExpectError("Logs could not be saved");
    driver.Tap("SaveLogs");
    driver.Step(2);
    EXPECT_EQ(test::CountLogged("Logs were saved in: "), 1);
}

TEST(Console, AHiddenLogTabKeepsToItsLimitAndARowIsAsTallAsItsText) {
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    // Held directly from the console, because the tab has not been opened yet and its rows have to
    // be counted while it is hidden.
    const debug::ContentText& logs = *DebugConsole::instance->console.content_logs;
    for (int line = 0; line < 1000; ++line) {
        engine::Log::Info("hidden line {}", line);
    }
    // The limit applies as lines come in, not when the tab is shown; otherwise a console left on
    // another tab would gather rows without end.
    EXPECT_EQ(logs.transform_content_list.GetNode().Children().size(), logs.rows_limit);

    engine::Log::Info("first\nsecond\nthird");
    OpenTab(driver, "Logs");
    const std::string row = fmt::format("LogEntry#{}", FindNodes("LogEntry").size());
    // Gives the height of the row and the height its text asks for plus a margin of 10. The row is
    // looked up again on each call, so the same check serves before and after the tap.
    const auto heights = [&row] {
        const engine::Node& node = *FindNode(row);
        return std::pair(node.Get<engine::ui::RectTransform>()->Size().y,
                         node.GetInChildren<engine::ui::Text>()->PreferredHeight() + 10);
    };
    const auto [folded, foldedText] = heights();
    EXPECT_NEAR(folded, foldedText, 0.5F);
    driver.Tap(row);
    const auto [expanded, expandedText] = heights();
    EXPECT_NEAR(expanded, expandedText, 0.5F);
    // Guards against a tap that changes nothing, in which case both comparisons above would still
    // hold. The further lines must add more than 20.
    EXPECT_GT(expanded, folded + 20);
}

TEST(Console, AnErrorRowShowsItsTraceAndFoldsOnlyRepeatsFromOnePlace) {
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    OpenTab(driver, "Logs");
    test::ExpectError("broken");
    // Not unrolled, so that both calls come from one place.
    volatile int repeats = 2;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        FailHere();
    }
    FailThere();
    engine::Log::Info("plain");
    // New rows take their heights once the list has given them their widths.
    driver.Step(2);
    // The three newest rows are, from the end, "plain", the error from FailThere and the two
    // folded errors from FailHere. With 12 rows these are #12, #11 and #10.
    const std::size_t rows = FindNodes("LogEntry").size();
    EXPECT_EQ(TextOf(fmt::format("LogEntry/Counter#{}", rows - 2)), "2");
    EXPECT_EQ(TextOf(fmt::format("LogEntry#{}", rows - 1)), "broken");

    // A folded row shows the message alone; the tap unfolds the trace below it.
    driver.Tap(fmt::format("LogEntry#{}", rows - 1));
    const std::string error = TextOf(fmt::format("LogEntry#{}", rows - 1));
    // The trace begins at the function that logged the error, without the frames of the logger
    // itself.
    EXPECT_TRUE(error.starts_with("broken\nquillora::(anonymous namespace)::FailThere() +0x")) << error;
    // GoogleTest makes the class name from the names of the suite and the test, so renaming this
    // test means changing this text too. The name of the current scene stands on a line of its
    // own.
    EXPECT_TRUE(Contains(error, "_AnErrorRowShowsItsTraceAndFoldsOnlyRepeatsFromOnePlace_Test::TestBody() +0x") &&
                Contains(error, "\nIntro\n"))
        << error;
}

TEST(Console, SelfTestsRerunAtDoublingIntervalsUntilTheDefaultBuildPasses) {
    // Static because a member function of a local class cannot use an automatic variable of the
    // function around it.
    static std::vector<int> runs;
    struct SlowToPass : IntegrationTest {
        SlowToPass() : IntegrationTest("Slow") {}
        Result CheckIfPackagesInitialised() override {
            runs.push_back(engine::RoundToInt(engine::Time::Now()));
            // The first run throws, the second reports a failure and the third passes, so both
            // kinds of failure have to lead to another attempt.
            return runs.size() == 1 ? throw std::runtime_error("broken") : SucceededIf(runs.size() == 3);
        }
    };
    test::LeaveConsoleOpen();
    Driver driver;
    IntegrationTest::Register<SlowToPass>("Quillora.KidozTest");
    driver.Until("Intro");
    OpenTab(driver, "Integration tests");
    // Goes past the first run, which comes at five seconds.
    driver.Wait(6);
    std::string slow;
    // The entry is found by its title, as its number depends on the other tests in the list. The
    // number is kept, because the tap changes the text but not the position.
    for (std::size_t entry = 1; entry <= FindNodes("TestEntry").size(); ++entry) {
        const std::string name = fmt::format("TestEntry#{}", entry);
        slow = TextOf(name) == "Slow" ? name : slow;
    }
    ASSERT_FALSE(slow.empty());
    driver.Tap(slow);
    // The exception's type, its message and where it was caught.
    EXPECT_TRUE(Contains(TextOf(slow), "\nstd::runtime_error: broken\n") &&
                Contains(TextOf(slow), "IntegrationTestController::OnUpdate() +0x"))
        << TextOf(slow);
    // Steps one frame at a time to stop on the very frame of the second run, where the countdown
    // has just gone below zero.
    while (runs.size() < 2) {
        driver.Step();
    }
    // The frame of a run shows the time that ran out, whatever the run gave.
    EXPECT_TRUE(TextOf("TestStatus").starts_with("Time till next attempt: -")) << TextOf("TestStatus");
    // Second 29, between the runs at 15 and 35, so the countdown must be going again.
    driver.Wait(14);
    EXPECT_TRUE(TextOf("TestStatus").starts_with("Time till next attempt: "));
    const std::size_t entries = FindNodes("TestEntry").size();
    // The gaps are 10 and 20 seconds, so a fourth run would come 40 seconds after the third, at
    // 75. This wait ends at about 89, which shows that passing ends the reruns.
    driver.Wait(60);
    EXPECT_EQ(runs, (std::vector{5, 15, 35}));
    EXPECT_EQ(TextOf("TestStatus"), "All integration tests passed");
    // A rerun updates the entries that are there and adds none.
    EXPECT_EQ(FindNodes("TestEntry").size(), entries);
}

TEST(Console, ASelfTestWithoutAHeaderFailsAloneAndTheRunnerGoesOn) {
    struct Silent : IntegrationTest {
        Silent() : IntegrationTest("Silent") {}
        // The runner takes a header line from the results, so an empty list is an error that it
        // has to catch and show on this entry.
        std::vector<IntegrationTestResult> TestIntegration() override { return {}; }
    };
    test::LeaveConsoleOpen();
    Driver driver;
    IntegrationTest::Register<Silent>("Quillora.SuperAwesomeTest");
    driver.Until("Intro");
    OpenTab(driver, "Integration tests");
    driver.Wait(6);
    std::string silent;
    const std::size_t entries = FindNodes("TestEntry").size();
    for (std::size_t entry = 1; entry <= entries; ++entry) {
        const std::string name = fmt::format("TestEntry#{}", entry);
        silent = TextOf(name) == "Silent" ? name : silent;
    }
    ASSERT_FALSE(silent.empty());
    driver.Tap(silent);
    EXPECT_TRUE(Contains(TextOf(silent), "std::length_error: The test gave no header line")) << TextOf(silent);
    // The last entry belongs to a test that comes after the silent one, so it shows that the round
    // was not cut short.
    EXPECT_TRUE(TextOf(fmt::format("TestEntry#{}", entries)).starts_with("Scripting Define Symbols"))
        << "the tests after it ran too";
    EXPECT_TRUE(TextOf("TestStatus").starts_with("Time till next attempt: "));
}

TEST(Console, APackageThatComesLateStillGetsItsVersionRowAndItsTab) {
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    const std::vector<PackageVersion> late{{"Late", "1.0"}};
    // Added after the console was built, so the row must come at the end of a version list that
    // already exists.
    DebugConsole::AddSDKVersion(late);
    OpenTab(driver, "Versions");
    EXPECT_TRUE(TextOf(fmt::format("LogEntry#{}", FindNodes("LogEntry").size())).starts_with("Late: 1.0"));

    // The callback fills the page during the call: its text is read below without a step in
    // between. The tab and its button take their names from the one given here.
    const engine::Ref<engine::Node> tab = DebugConsole::AddTab(
        "Late", [](engine::Node& page) { engine::ui::AddText(page, {.name = "LateText", .text = "here"}); });
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->Name(), "Tab-Late");
    EXPECT_EQ(tab->GetInChildren<engine::ui::Text>()->GetText(), "here");
    EXPECT_TRUE(FindNode("Button-Late"));

    // A tab that comes while the buttons are hidden shows its button with the others.
    driver.Tap("ConsoleMenu");
    DebugConsole::AddTab("Later", [](engine::Node&) {});
    EXPECT_FALSE(FindNode("Button-Later") || FindNode("Button-Late"));
    driver.Tap("ConsoleMenu");
    EXPECT_TRUE(FindNode("Button-Later") && FindNode("Button-Late"));
}

TEST(Console, TheFirstConsoleAddsTheDefaultTabsInOrderAndASecondAddsNone) {
    Driver driver;
    driver.Until("Intro");
    const debug::Console& first = DebugConsole::instance->console;
    std::vector<std::string> names;
    // Compares the first ten tabs, so tabs added behind the default ones do not matter. With fewer
    // than ten, at() throws instead of reading past the end.
    for (std::size_t tab = 0; tab < 10; ++tab) {
        names.push_back(first.custom_tabs_buttons.at(tab)->buttonName);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Ads", "Versions", "Logs", "Stats", "SDK Debugging", "SDK Debugging Logs",
                                        "Integration tests", "Saved Data", "General", "A/B"}));
    EXPECT_TRUE(first.content_ads && first.content_versions && first.content_logs && first.content_stats &&
                first.content_sdk_debugging && first.content_sdk_debugging_logs && first.content_integration_tests &&
                first.content_saved_data && first.content_general && first.content_ab);

    const DebugConsole* kept = DebugConsole::instance.Get();
    const std::size_t tabs = first.custom_tabs.size();
    // A second console must leave the instance and its tabs as they are, or each default tab would
    // be there twice.
    debug::BuildDebugConsole(test::AddNode("Second"));
    driver.Step();
    EXPECT_EQ(DebugConsole::instance.Get(), kept);
    EXPECT_EQ(first.custom_tabs.size(), tabs);
}

TEST(Console, GoesOnWhenAPackageRemovesTheLogsOrTheSelfTestsTab) {
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    // The runner sits on the console's own node and not in the tab, so it has to finish its round
    // with no list to show it in.
    DebugConsole::RemoveTab("Integration tests");
    driver.Wait(6);
    const auto* runner = FindNode("DebugConsole")->Get<debug::IntegrationTestController>();
    EXPECT_TRUE(runner && runner->all_tests_passed) << "the tests ran without their tab";
    DebugConsole::RemoveTab("Logs");
    // Warnings, errors and the answer to a command all go to the log, and none of them may reach
    // for the rows of the removed tab.
    engine::Log::Warning("after the Logs tab");
    test::ExpectError("and an error");
    engine::Log::Error("and an error");
    Enter(driver, "help");
    driver.Tap("ConsoleMenu");
    EXPECT_FALSE(FindNode("Button-Logs"));
    // Shows that the menu is open; without this, the missing Logs button would prove nothing.
    EXPECT_TRUE(FindNode("Button-Versions"));
}

TEST(Console, AServiceSwitchShowsAndHidesItsSdkLinesAtOnce) {
    // The switch of each service is saved under a key with its name, so the tracker starts
    // switched on here.
    test::SeedSave({{"debug_console_enabled", "1"}, {"SDKDebugging_StatsTracker_enabled", "1"}});
    Driver driver;
    driver.Until("Intro");
    SDKDebug::Log(ServiceName::StatsTracker, "tracker line");
    // A service without a switch cannot be turned on, so its lines never show.
    SDKDebug::Log(ServiceName::Chartboost, "line of a service without a switch");
    const auto shown = [](std::string_view text) {
        return std::ranges::count_if(FindNodes("LogEntry"),
                                     [text](const engine::Node* row) { return Contains(TextOf(row->Path()), text); });
    };
    // The switches exist before their tab is first shown.
    OpenTab(driver, "SDK Debugging Logs");
    EXPECT_EQ(shown("tracker line"), 1);
    EXPECT_EQ(shown("without a switch"), 0);
    OpenTab(driver, "SDK Debugging");
    driver.Tap("SwitchStatsTracker");
    EXPECT_EQ(TextOf("SwitchStatsTracker"), "Disabled");
    EXPECT_EQ(SavedData::GetInt("SDKDebugging_StatsTracker_enabled"), 0);
    OpenTab(driver, "SDK Debugging Logs");
    // The line was logged while the switch was on. Turning it off hides rows that are already
    // there, not just those to come.
    EXPECT_EQ(shown("tracker line"), 0);
}

TEST(Console, TheAdsTabShowsAUnitAndSwitchesItsNetworkOff) {
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    OpenTab(driver, "Ads");
    driver.Wait(2);
    driver.Tap("ShowAd#1");
    // Waits for the countdown to end before closing, as the last line of the report below says
    // that the reward was given.
    driver.Until("Countdown/Done");
    driver.Tap("CloseAd");
    driver.Wait(1);
    EXPECT_TRUE(TextOf("LastAdInfo").ends_with("IronSource\nAd type: video\nReward given: True"));
    // The check comes before each tap, so an ad must stay available while even one of the four
    // services is on. The fourth tap takes the last one away.
    for (int row = 1; row <= 4; ++row) {
        EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, true));
        driver.Tap(fmt::format("SwitchService#{}", row));
    }
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, true));
    // The fifth was not tapped and is off already: the button names what a tap would do, not the
    // present state.
    EXPECT_EQ(TextOf("SwitchService#5"), "Enable");
}

TEST(Console, TheAdsTabSwitchesOffAServiceThatIsNotPlainlyOn) {
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    driver.Wait(2);
    AdService& showing = *AdServices::unique_ads.front()->ad_service;
    // Set by hand, with no ad on the screen, to get a state that is neither on nor off. Opening
    // the tab is enough to turn the service off; no switch is tapped.
    showing.state = AdService::STATE_SHOWING_AD;
    OpenTab(driver, "Ads");
    EXPECT_EQ(showing.state, AdService::STATE_DISABLED);
    EXPECT_EQ(TextOf("SwitchService#1"), "Enable");
}

TEST(Console, APortraitScreenGetsSmallerButtonsAndNarrowerRows) {
    test::LeaveConsoleOpen();
    Driver driver({.size = {720, 1280}});
    driver.Until("Intro");
    OpenTab(driver, "Logs");
    const auto sizeOf = [](const std::string& name) {
        return engine::ui::ScreenRectOf(*FindNode(name)->Get<engine::ui::RectTransform>()).Size();
    };
    // The button is 125 by 40 units, so its height gives the scale from units to pixels. A height
    // of 60 would mean a scale of 1.5 and a width of 187.5.
    const float scale = sizeOf("Button-Logs").y / 40;
    EXPECT_NEAR(sizeOf("Button-Logs").x, 125 * scale, 0.5F);
    EXPECT_NEAR(sizeOf("LogEntry#1").x, 0.7F * sizeOf("Logs/Rows").x, 0.5F);
    EXPECT_EQ(FindNode("LogEntry#1")->GetInChildren<engine::ui::Text>()->Style().fontSize, 12);
}

TEST(Console, TheTabsFollowTheConfiguration) {
    // Test 5 has two variants, test 6 an empty list and test 8 no list at all, which are the three
    // cases told apart below.
    test::WriteSettings(R"({"stand_ins": {"app_config": {"settings": {"ads_enabled": false, "ab_tests": {"tests": [
        {"test_id": 5, "variants": [{"variant_id": 1}, {"variant_id": 2, "parameters": "fast"}]},
        {"test_id": 6, "variants": []}, {"test_id": 8}]}}}}})");
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    OpenTab(driver, "Ads");
    driver.Wait(1);
    EXPECT_EQ(TextOf("AdsStatus"), "Ad services are disabled.");

    OpenTab(driver, "A/B");
    driver.Tap("ExpandTest");
    driver.Tap("AssignVariant#2");
    // The joined text is test 5, variant 2 and the parameters "fast".
    EXPECT_EQ(TextOf("CurrentTest") + TextOf("CurrentVariant") + ABTesting::variant_parameters, "52fast");
    TypeInto(driver, "CustomTest", "7");
    // Not a number, so the assignment is refused and the saved test stays 5. The backspace below
    // then removes the x and leaves 3, which is accepted.
    TypeInto(driver, "CustomVariant", "x");
    driver.Tap("AssignCustom");
    EXPECT_EQ(SavedData::GetInt("ab_test_id"), 5);
    TypeInto(driver, "CustomVariant", "\b3");
    driver.Tap("AssignCustom");
    EXPECT_EQ(SavedData::GetInt("ab_test_id"), 7);
    // A test with an empty variant list is assigned as a whole; one without a list keeps its expand button but
    // cannot be assigned.
    EXPECT_TRUE(Contains(TextOf("ABTestGroup#2"), "Test 6, countries: , share: 0.00 %, variants: 0"));
    EXPECT_TRUE(Contains(TextOf("ABTestGroup#3"), "Test 8"));
    // Tests 5 and 8 have an expand button, and test 6 alone has an assign button.
    EXPECT_EQ(FindNodes("ExpandTest").size(), 2U);
    EXPECT_EQ(FindNodes("AssignTest").size(), 1U);
    driver.Tap("AssignTest");
    driver.Step();
    // Test 6 has no variant to choose, so the variant is 0 and the parameters of the earlier
    // assignment are gone.
    EXPECT_EQ(TextOf("CurrentTest") + TextOf("CurrentVariant") + ABTesting::variant_parameters, "60");
}

TEST(Console, TheErrorLabelNeedsAnOpenConsoleButOutlastsIt) {
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    DebugErrorText::Show();
    driver.Step();
    EXPECT_EQ(TextOf("DebugErrorText"), "Check console for errors!");
    DebugErrorText::Show("First");
    // With the console closed, "Second" is ignored, but the label that is already up keeps its
    // text until Close is called.
    Enter(driver, "close");
    DebugErrorText::Show("Second");
    driver.Step();
    EXPECT_EQ(TextOf("DebugErrorText"), "First");
    DebugErrorText::Close();
    driver.Step();
    EXPECT_EQ(TextOf("DebugErrorText"), "");
}

TEST(Console, TheFrameStripIsInstalledOnceAndOutlivesItsScene) {
    Driver driver;
    driver.Until("Intro");
    // A second one, as when the scene that holds it comes back, finds the installed one and leaves.
    for (int copy = 0; copy < 2; ++copy) {
        engine::Scenes::Root().AddChild("Monitor").Add<debug::PerformanceMonitor>();
        driver.Step(2);
    }
    // Loading a scene clears away the nodes of the old one, so the strip has to live outside it.
    // Both nodes named Monitor are gone afterwards, while a single strip goes on.
    driver.Load("Map");
    driver.Wait(1.5F);
    EXPECT_EQ(FindNodes("PerformanceMonitorCanvas/Mask").size(), 1U);
    EXPECT_EQ(FindNodes("Monitor").size(), 0U);
    EXPECT_EQ(TextOf("FrameRate"), "60.0 fps");
}

TEST(Console, ALocalSnapshotBringsTheOldCoinsBackAfterARestart) {
    test::LeaveConsoleOpen();
    test::InEarlierRun([] {
        Driver driver;
        driver.Until("Intro");
        Enter(driver, "add_coins 40");
        OpenTab(driver, "Saved Data");
        driver.Wait(1.5F);
        CreateSnapshot(driver, " .. ");
        // The name is refused and the popup stays open, so it has to be cancelled before the next
        // attempt. Trimmed, it would be "..", which as a folder name means the parent folder.
        EXPECT_TRUE(FindNode("CreateSnapshotPopup"));
        driver.Tap("Cancel");
        // The field keeps what was typed into it last.
        CreateSnapshot(driver, "\b\b\b\b a ");
        // The four backspaces remove the refused name, and the spaces around "a" are trimmed
        // before it becomes the folder name.
        EXPECT_NE(test::ReadSavedFile("game_snapshots/a/saved_data.json"), "");
        EXPECT_EQ(test::ReadSavedFile("game_snapshots/a/app_config.json"), "");
        Enter(driver, "add_coins");
        Enter(driver, "add_coins abc");
        EXPECT_TRUE(test::WasLogged("Incorrect coins format, expected argument of type int"));
        // Without a number the command adds 1000, which makes 40 + 1000 = 1040. With "abc" it adds
        // nothing and logs the message.
        EXPECT_EQ(lumbrook::PlayerData().Coins(), 1040);
        driver.Tap("LoadSnapshot");
        EXPECT_EQ(TextOf("SnapshotInfo"), "Loaded 'a'");
    });

    Driver driver;
    driver.Until("Intro");
    // The snapshot was taken at 40 coins, so the 1000 added after it are gone.
    EXPECT_EQ(lumbrook::PlayerData().Coins(), 40);
    OpenTab(driver, "Saved Data");
    driver.Tap("DeleteSnapshot");
    EXPECT_EQ(TextOf("Question"), "Delete 'a' snapshot?");
    driver.Tap("Confirm");
    EXPECT_EQ(TextOf("SnapshotInfo"), "Deleted 'a' snapshot");
    EXPECT_FALSE(FindNode("SavedDataSnapshotEntry"));
}

TEST(Console, ASnapshotGoesToTheServerAndBackAfterALogin) {
    // The umlaut, the space and the ampersand have to reach the login unchanged, or the digest
    // would not match.
    const std::string password = "pässword &1";
    test::WriteSettings(
        fmt::format(R"({{"stand_ins": {{"snapshot_login": {{"username": "qa", "password_digest": "{}"}}}}}})",
                    Sha512Hex(password)));
    test::LeaveConsoleOpen();
    Driver driver;
    driver.Until("Intro");
    OpenTab(driver, "Saved Data");
    driver.Tap("ShowOnline");
    // Typing adds to what a field holds, so the second attempt relies on both fields being empty
    // again after the failed one.
    const auto logIn = [&driver](const std::string& attempt) {
        TypeInto(driver, "Username", "qa");
        TypeInto(driver, "Password", attempt);
        driver.Tap("LogIn");
        driver.Wait(1);
    };
    logIn("wrong");
    EXPECT_EQ(TextOf("LoginInfo"), "Authentication failed.");
    logIn(password);

    // Saved before the upload, so the snapshot holds 1. The later 2 is the value that loading has
    // to replace, here without a restart.
    SavedData::SetInt("marker", 1);
    SavedData::Save();
    CreateSnapshot(driver, "run 1.5 & more");
    EXPECT_EQ(TextOf("SnapshotInfo"), "Successfully uploaded game snapshot to server.");
    EXPECT_TRUE(TextOf("SavedDataSnapshotEntry").ends_with(" run 1.5 & more"));
    SavedData::SetInt("marker", 2);
    driver.Tap("LoadSnapshot");
    driver.Wait(0.2F);
    EXPECT_EQ(TextOf("SnapshotInfo"), "Loaded 'run 1.5 & more' snapshot");
    EXPECT_EQ(SavedData::GetInt("marker"), 1);
    driver.Tap("DeleteSnapshot");
    driver.Tap("Confirm");
    driver.Wait(0.2F);
    EXPECT_EQ(TextOf("SnapshotInfo"), "Deleted 'run 1.5 & more' snapshot");
    EXPECT_FALSE(FindNode("SavedDataSnapshotEntry"));
    // Looks for the part of the password after its umlaut, so the match does not depend on how
    // that letter is encoded.
    EXPECT_FALSE(test::WasLogged("SID") || test::WasLogged("ssword"));
}

} // namespace
} // namespace quillora
