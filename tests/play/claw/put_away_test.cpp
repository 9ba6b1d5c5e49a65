#include <csignal>
#include <sys/wait.h>

#include "engine/core/log.hpp"
#include "game/foundation/files/binary_file_manager.hpp"
#include "tests/play/claw/claw_fixture.hpp"
#include "tests/support/maker_app.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;
using drive::FindNode;
using Names = std::vector<std::string>;

constexpr float SAVED_ENERGY = 3.17f;

/// From the title screen into the machine, where it wins a coin and a capsule and keeps a spare egg in the pile.
void WinTwoPrizes(drive::Driver& app) {
    ClawHands hands(app);
    test::PressPlay(app);
    ASSERT_TRUE(test::Reaches(app, "Home"));
    ClawHands::Lay({{"Coin", -4}, {"Spark", 4}, {"Clover", -10}});
    hands.Enter(SAVED_ENERGY);
    for (const auto& [x, prize] : {std::pair(-4.0f, "Coin"), std::pair(4.0f, "Spark")}) {
        ASSERT_TRUE(hands.BecomesReady());
        hands.MoveTo(x);
        ASSERT_EQ(hands.Grab(), Names{prize});
    }
    EXPECT_NEAR(ClawHands::Energy(), SAVED_ENERGY - 2, 1e-4f);
}

/// What the next start finds: the two prizes in the box, the energy that the grabs left, and a pile without them.
/// The hub then hands the prizes out.
void ExpectPrizesOnNextStart() {
    FileManagerBase::ResetDataPath();
    drive::Driver app;
    EXPECT_EQ(RewardsData().ClawRewardsBoxCoins(), 1);
    EXPECT_EQ(std::ranges::count(RewardsData().ClawRewardsCapsules(), PombleType::Spark), 1);
    EXPECT_NEAR(ClawHands::Energy(), SAVED_ENERGY - 2, 1e-4f);
    std::optional<ClawSaveableItemsData> level;
    ASSERT_TRUE(BinaryFileManager().TryReadData(level, "ClawSaveableItemsData_Home"));
    Names pile;
    std::ranges::transform(level->savedItems, std::back_inserter(pile), &SaveableItemData::key);
    EXPECT_EQ(pile, Names{"Clover"});

    const int coins = PlayerData().Coins();
    test::PressPlay(app);
    app.Until("PrizeBox");
    app.Wait(1);
    app.Tap("PrizeBox");
    EXPECT_TRUE(app.WaitUntil([] { return RewardsData().IsClawRewardsBoxEmpty(); }));
    EXPECT_EQ(PlayerData().Coins(), coins + 1);
}

TEST(ClawPrizes, SurviveTheWindowClosingInsideTheMachine) {
    test::WriteSettings(ClawHands::NO_ADS);
    test::InEarlierRun([] {
        drive::Driver app;
        WinTwoPrizes(app);
    });
    ExpectPrizesOnNextStart();
}

TEST(ClawPrizes, SurviveTheAppBeingKilledWhileItIsPutAway) {
    test::WriteSettings(ClawHands::NO_ADS);
    std::fflush(nullptr);
    const pid_t game = fork();
    if (game == 0) {
        Guarded([] {
            drive::Driver app;
            WinTwoPrizes(app);
            app.Pause();
            // A phone ends a game in the background without a word, once its files are written.
            Application::WaitForBackgroundWork();
            raise(SIGKILL);
        });
        _exit(1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    ExpectPrizesOnNextStart();
}

TEST_F(ClawGame, AfterAPauseTheVisitPlaysOnAndLeavingPaysOnlyWhatCameLater) {
    const auto clovers = [] { return std::ranges::count(RewardsData().ClawRewardsCapsules(), PombleType::Clover); };
    Lay({{"Coin", -4}, {"Clover", 4}});
    Enter(5);
    ASSERT_TRUE(BecomesReady());
    MoveTo(-4);
    ASSERT_EQ(Grab(), Names{"Coin"});
    ASSERT_TRUE(BecomesReady());
    _app.Pause();
    EXPECT_EQ(RewardsData().ClawRewardsBoxCoins(), 1);
    _app.Resume();
    _app.Step();
    _app.Pause();
    _app.Resume();
    EXPECT_EQ(RewardsData().ClawRewardsBoxCoins(), 1) << "a second pause pays nothing more";
    _app.Tap("InventoryButton");
    _app.Wait(1);
    EXPECT_EQ(drive::FindNodes("Cell").size(), 1) << "the visit's inventory is as it was";
    _app.Tap("Window/Close");
    _app.Wait(1);

    // The last loose egg refills the machine, and the prizes stay with the visit.
    MoveTo(4);
    ASSERT_EQ(Grab(), Names{"Clover"});
    ASSERT_TRUE(_app.WaitUntil([] { return Items().Items().size() > 100; }));
    EXPECT_EQ(clovers(), 0);
    _app.Pause();
    _app.Resume();
    EXPECT_EQ(clovers(), 1);
    ASSERT_TRUE(BecomesReady());
    _app.Tap("HomeButton");
    ASSERT_TRUE(_app.WaitUntil([] { return Scenes::CurrentName() == "Home"; }));
    EXPECT_EQ(RewardsData().ClawRewardsBoxCoins(), 1);
    EXPECT_EQ(clovers(), 1);
}

} // namespace
} // namespace lumbrook::claw
