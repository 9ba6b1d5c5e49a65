/*
 * Kills the running game at random frames and checks what the next start finds. A forked child
 * plays and writes a Ledger per frame into shared memory; the parent watches the frame count,
 * sends SIGKILL at the chosen one and reaps the child. CheckNextStart then loads the save, looks
 * for its figures among the last two seconds of ledgers, and lets outstanding rewards arrive to
 * see that none is lost or paid twice.
 */
#include <atomic>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/mman.h>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/play/sturdy/trial.hpp"
#include "tests/support/maker_app.hpp"
#include "tools/drive/scene_query.hpp"

namespace sturdy {
namespace {

using namespace lumbrook;

constexpr int FRAMES_PER_SECOND = 60;
constexpr int LONGEST_RUN = 30 * FRAMES_PER_SECOND;
constexpr int MOST_FRAMES_LOST = 2 * FRAMES_PER_SECOND;

// The test casts round % 3 to this, so the values must stay three and start at zero; three rounds
// then cover them all.
enum class Doing { Delivery, Shopping, Playing };

/// All that the player owns in Home, wherever it is on its way to them.
struct Ledger {
    int coins = 0;
    int materials = 0;
    /// In capsules or hatched; an adult is two.
    int creatures = 0;
    int foods = 0;

    bool operator==(const Ledger&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Ledger& l) {
        return out << fmt::format("{} coins, {} materials, {} creatures, {} foods", l.coins, l.materials, l.creatures,
                                  l.foods);
    }
};

// Adds up what is still in the claw box or shop bag and what has arrived, so a delivery leaves the
// totals alone: 500 coins and 10 in the box make 510 before and after.
Ledger ReadLedger() {
    SavedDataManager& data = SavedDataManager::Instance();
    const auto& rewards = data.SpecificRewardsDataManager(HubAreaType::Home);
    const auto& chars = data.SpecificCharsDataManager(HubAreaType::Home);
    const auto& hub = data.SpecificHubDataManager(HubAreaType::Home);
    auto creatures =
        std::ssize(rewards.ClawRewardsCapsules()) + std::ssize(rewards.ShopBagCapsules()) +
        std::ssize(hub.InventoryCapsules()) +
        std::ranges::count(chars.CapsuleSpots(), CapsuleSpotState::Occupied, &CapsuleSpotData::CapsuleSpotState);
    for (const PombleType kind : engine::ValuesOf<PombleType>()) {
        creatures += chars.BlobCount(kind) + 2 * chars.AdultCount(kind);
    }
    auto foods = std::ssize(rewards.ClawRewardsFood()) + std::ssize(rewards.ShopBagFood());
    for (const IFoodData& food : hub.GetInventoryFoods()) {
        foods += food.TotalAmount();
    }
    return {PlayerData().Coins() + rewards.ClawRewardsBoxCoins(),
            PlayerData().Materials() + rewards.ClawRewardsBoxMaterials(), static_cast<int>(creatures),
            static_cast<int>(foods)};
}

/// Shared with the process that is killed: its ledger at the end of each frame.
struct History {
    std::atomic<int> frames = 0;
    // Twice the longest run, 3600 entries, because the child plays on for a while between reaching
    // the chosen frame and being killed.
    std::array<Ledger, LONGEST_RUN * 2> ledgers;

    std::span<const Ledger> Latest() const {
        // After 1500 frames this is entries 1380 to 1499; after 50 it is all 50, as last() may not
        // ask for more than there are.
        return std::span(ledgers).first(frames).last(std::min<int>(frames, MOST_FRAMES_LOST));
    }
};

engine::Routine Record(History* history) {
    for (Ledger& ledger : history->ledgers) {
        ledger = ReadLedger();
        // Counted only once the ledger is complete, so a kill halfway through the copy leaves a
        // torn entry outside what Latest() returns.
        ++history->frames;
        co_await engine::EndOfFrame();
    }
    // The history is full. Ending by the same signal keeps this a valid kill for the parent.
    raise(SIGKILL);
}

void Shop(drive::Driver& driver) {
    driver.Wait(2);
    for (const char* button :
         {"ShopButton", "BuyCapsule#1", "BuyCapsule#2", "BuyCapsule#1", "FoodTab", "BuyFood#1", "BuyFood#2", "Close"}) {
        driver.Tap(button);
        driver.Wait(0.9F);
    }
}

[[noreturn]] void PlayUntilKilled(Doing doing, int seed, History& history) {
    drive::Driver driver({.seed = static_cast<std::uint64_t>(seed)});
    LayOutSave(driver, Progress::Complete);
    if (doing == Doing::Delivery) {
        // Filled before Play enters the hub, so the rewards are still waiting when the recording
        // begins.
        RewardsData().AddCapsulesToClawRewardsBox(std::vector(7, PombleType::Clover));
        RewardsData().AddFoodToClawRewardsBox(std::vector(3, FoodTypes::Apple));
        RewardsData().AddCoinsToClawRewardsBox(10);
        RewardsData().AddMaterialsToClawRewardsBox(3);
    }
    Play(driver);
    // Started before the shopping, so that the purchases show up in the history.
    engine::StartAsync(Record(&history));
    if (doing == Doing::Shopping) {
        Shop(driver);
    }
    while (true) {
        doing == Doing::Playing ? driver.Monkey(1) : driver.Wait(1);
    }
}

void CheckNextStart(const History& history) {
    drive::Driver driver;
    ASSERT_FALSE(quillora::SavedData::first_run);
    const Ledger loaded = ReadLedger();
    // A save falls in the middle of a frame, so each figure is looked for by itself.
    for (int Ledger::*figure : {&Ledger::coins, &Ledger::materials, &Ledger::creatures, &Ledger::foods}) {
        EXPECT_GT(std::ranges::count(history.Latest(), loaded.*figure, figure), 0)
            << "loaded " << loaded << ", killed with " << history.Latest().back();
    }
    // The ledger covers Home alone, and random touches may have left the save in another area.
    PlayerData().SetCurrentArea(HubAreaType::Home);
    Play(driver);
    ASSERT_TRUE(
        driver.WaitUntil([] { return RewardsData().IsClawRewardsBoxEmpty() && RewardsData().IsShopBagEmpty(); }, 60));
    driver.Wait(3);
    Ledger delivered = ReadLedger();
    // The exchange compares the food and then overwrites it with the loaded number, so the next
    // line checks only the rest. With 12 loaded and 11 left this passes; 13 would mean food paid
    // twice.
    EXPECT_LE(std::exchange(delivered.foods, loaded.foods), loaded.foods) << "food may only be eaten";
    EXPECT_EQ(delivered, loaded);
}

TEST(Sturdy, AKilledGameLosesAtMostTwoSecondsAndDoublesNoReward) {
    // A shared mapping stays common to both processes after fork, while ordinary memory would be
    // copied and the parent would never see the frames count up.
    void* shared = mmap(nullptr, sizeof(History), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    engine::RandomStream random(Seed());
    for (int round = 0; round < Setting("POMBLES_KILLS", 3); ++round) {
        std::filesystem::remove_all(engine::paths::Data());
        // Built anew in the same memory, which sets the frame count back to zero before the next
        // child starts.
        History& history = *new (shared) History;
        const int seed = random.Range(1, 1'000'000);
        const int moment = random.Range(1, LONGEST_RUN);
        SCOPED_TRACE(fmt::format("round {}, killed at frame {}", round, moment));
        const pid_t game = fork();
        if (game == 0) {
            engine::Guarded([&] { PlayUntilKilled(static_cast<Doing>(round % 3), seed, history); });
            // Reached only if playing ended in an exception. _exit keeps the child from running
            // the parent's exit handlers, and the plain exit status fails the check for SIGKILL
            // below.
            _exit(1);
        }
        int status = 0;
        bool ended = false;
        // With WNOHANG, waitpid gives 0 while the child runs. Anything else means that it is gone
        // and already reaped, so it must not be killed or waited for again.
        while (history.frames < moment && !(ended = waitpid(game, &status, WNOHANG) != 0)) {
            usleep(500);
        }
        if (!ended) {
            kill(game, SIGKILL);
            // Waits until the child is really gone, so that it cannot write to the save while the
            // next start reads it.
            waitpid(game, &status, 0);
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
        ASSERT_NO_FATAL_FAILURE(test::InEarlierRun([&] { CheckNextStart(history); }));
    }
}

} // namespace

} // namespace sturdy
