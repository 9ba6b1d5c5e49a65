/*
 * Types commands at a debug console and checks what they do to the player's coins and materials
 * and to the overrides of A/B tests. The fixture loads the saved data, builds the console, adds
 * the command controller and steps a frame, in that order, before a test types anything. Commands
 * are run through the console's own list of callbacks, and one test also presses the button made
 * for a command.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.hpp"
#include "game/foundation/cheats/debug_command_controller.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/tracking/ab_testing_manager.hpp"
#include "maker/base/debug/console/console.hpp"
#include "maker/base/debug/console/console_layout.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

#include <limits>

namespace lumbrook {
namespace {

using quillora::DebugConsole;

struct Cheats : testing::Test {
    Cheats() {
        quillora::SavedData::Init();
        quillora::debug::BuildDebugConsole(test::AddNode());
        test::AddNode().Add<DebugCommandController>();
        test::StepFrames();
    }

    static void Type(const std::string& text) {
        // The loop walks a copy of the list, so a callback that adds or removes commands cannot
        // invalidate it. Matching is by prefix and does not stop at the first hit: the text goes
        // whole, name included, to every command whose name it starts with.
        for (const auto& command : std::vector(DebugConsole::instance->command_list)) {
            if (text.starts_with(command.command)) {
                command.commandCallback(text);
            }
        }
    }
};

TEST_F(Cheats, TheBareCommandAddsAThousandButTheButtonNeedsAnAmount) {
    // From zero, the bare command gives 1000 and -30 leaves 970. The word changes nothing and logs
    // an error, and the button, pressed without an amount, logs the second one.
    for (const char* text : {"add_coins", "add_coins -30", "add_coins abc"}) {
        Type(text);
    }
    // The controller's tab is the last one added. The button's node bears the command's name,
    // while its label shows the same name in capitals with a space.
    engine::Node& tab = *DebugConsole::instance->console.custom_tabs.back();
    ASSERT_EQ(tab.Name(), "Tab-Cheats");
    engine::ui::Button& button = *tab.FindDeep("add_coins")->Get<engine::ui::Button>();
    EXPECT_EQ(button.Label()->GetText(), "ADD COINS");
    button.Clicked.Raise();
    EXPECT_EQ(PlayerData().Coins(), 970);
    EXPECT_EQ(test::CountLogged("Incorrect coins format, expected argument of type int"), 2);
}

TEST_F(Cheats, ALargeAmountStopsAtTheEndOfTheRangeInsteadOfWrapping) {
    // Five below the maximum, adding 100 would overshoot by 95, and signed overflow is undefined
    // in C++. The balance has to stop at the limit, and likewise at the lower end.
    PlayerData().SetCoins(std::numeric_limits<int>::max() - 5);
    Type("add_coins 100");
    EXPECT_EQ(PlayerData().Coins(), std::numeric_limits<int>::max());
    PlayerData().SetMaterials(std::numeric_limits<int>::min() + 5);
    Type("add_materials -100");
    EXPECT_EQ(PlayerData().Materials(), std::numeric_limits<int>::min());
}

TEST_F(Cheats, ASecondControllerAddsNothing) {
    // Both counts are taken after the fixture's controller has registered, so equality later means
    // that the second one added neither commands nor a tab.
    const std::size_t commands = DebugConsole::instance->command_list.size();
    const std::size_t tabs = DebugConsole::instance->console.custom_tabs.size();
    test::AddNode().Add<DebugCommandController>();
    test::StepFrames();
    EXPECT_EQ(DebugConsole::instance->command_list.size(), commands);
    EXPECT_EQ(DebugConsole::instance->console.custom_tabs.size(), tabs);
}

TEST_F(Cheats, OnlyAWholeCommandOverridesATest) {
    // The texts differ in what spoils them: no variant number, a name other than balance, "yes" in
    // place of true, and a number written as a word.
    for (const char* text : {"toggle_ab_test balance true", "toggle_ab_test speed true 3",
                             "toggle_ab_test balance yes 3", "toggle_ab_test balance true three"}) {
        Type(text);
        // Starting from 0 shows that the call writes -1 even when it answers false.
        int variant = 0;
        EXPECT_FALSE(AbTestingManager::IsTestActive(AbTest::Balance, variant)) << text;
        EXPECT_EQ(variant, -1) << text;
    }
    // The flag is read whatever its case, and variant 3 of balance is one that disables the soft
    // map tutorial.
    Type("toggle_ab_test balance TRUE 3");
    EXPECT_TRUE(AbTestingManager::IsSoftMapTutorialDisabled());
    AbTest test = AbTest::Balance;
    int variant = 0;
    // The override is not reported as the active test. Both outputs start with other values, which
    // shows that a false answer resets them to None and -1.
    EXPECT_FALSE(AbTestingManager::TryGetActiveTest(test, variant));
    EXPECT_EQ(test, AbTest::None);
    EXPECT_EQ(variant, -1);
}

} // namespace
} // namespace lumbrook
