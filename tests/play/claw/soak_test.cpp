/*
 * Plays the claw machine turn after turn in each hub area, until the basic claw has made the
 * wanted number of grabs. A turn aims, changes the energy during the grab and compares the prizes
 * in the pile before and after it. The results are tallied by claw type, and the tally of the
 * basic claw both ends the loop and decides the test.
 */
#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/claw/claws/types/basic_claw_controller.hpp"
#include "tests/play/claw/claw_fixture.hpp"

#include <cstdlib>
#include <iostream>
#include <map>

namespace lumbrook::claw {
namespace {

using namespace engine;

/// Plays on through power-ups and refills. POMBLES_CLAW_GRABS asks for a longer run than the usual.
class ClawSoak : public ClawGame, public testing::WithParamInterface<HubAreaType> {
protected:
    struct Tally {
        int grabs = 0;
        int wins = 0;
        std::size_t prizes = 0;
    };

    static int WantedGrabs() {
        const char* asked = std::getenv("POMBLES_CLAW_GRABS");
        return asked ? std::atoi(asked) : 20;
    }

    /// Balloons burst without being won.
    static std::size_t PrizesLeft() {
        return std::ranges::count_if(Items().Items(), [](const ItemBase* item) {
            return !item->IsDeactivated() && item->Type() != ItemType::Balloon;
        });
    }

    void PlayOneTurn(int turn) {
        ASSERT_TRUE(BecomesReady());
        // About half the turns go for an egg, the others for an item picked from the whole pile.
        MoveTo(_aim.Range(0, 2) == 0
                   ? EggX()
                   : Items().Items()[_aim.Range(0, static_cast<int>(Items().Items().size()))]->Position().x);
        for (const ItemBase* item : Items().Items()) {
            EXPECT_TRUE(Rect(-12.3f, -4.2f, 24.6f, 5).Contains(item->Position()))
                << item->Key() << " has left the pile";
        }

        // Each turn is played with another amount of energy left, and so at every difficulty. As in play, the basic
        // claw keeps at least as many turns as there is energy.
        const ClawType type = Claw().Type();
        // The delay lets this run once the grab is under way. Turns 0 to 4 leave 1 to 5 energy,
        // and turn 5 starts again at 1.
        tween::Delay(Claw(), 0.3f, [turn] {
            const int energy = 1 + turn % 5;
            HubData().SetEnergy(static_cast<float>(energy));
            auto& basic = *engine::Scenes::Root().GetInChildren<BasicClawController>();
            basic.SetRemainingTurnsCount(std::max(basic.RemainingTurns(), energy));
        });
        const std::size_t before = PrizesLeft();
        const std::size_t won = Grab().size();
        // With 30 prizes before and 2 won, 28 must be left.
        EXPECT_EQ(PrizesLeft() + won, before) << "Something left the machine unwon";

        // The type was read before the grab, so the turn counts for the claw that made it.
        Tally& tally = _tallies[type];
        ++tally.grabs;
        tally.wins += won > 0 ? 1 : 0;
        tally.prizes += won;
    }

    // Needs an egg in the pile, as the result of the search is not checked.
    static float EggX() { return (*std::ranges::find(Items().Items(), ItemType::Egg, &ItemBase::Type))->Position().x; }

    // The fixed seed repeats the same draws on each run.
    RandomStream _aim{7};
    std::map<ClawType, Tally> _tallies;
};

TEST_P(ClawSoak, TheBasicClawNearlyAlwaysWinsAndNothingIsLostOrStuck) {
    Enter(99, GetParam());
    // Creates the empty tally. The reference stays valid while other claw types are added, because
    // a std::map does not move its elements.
    const Tally& basic = _tallies[ClawType::BasicClaw];
    // A failed ASSERT only leaves PlayOneTurn, so the loop has to look for it. Grabs by other
    // claws advance the turn but not this count.
    for (int turn = 0; basic.grabs < WantedGrabs() && !HasFatalFailure(); ++turn) {
        PlayOneTurn(turn);
    }
    for (const auto& [type, tally] : _tallies) {
        std::cout << fmt::format("{}: won {} of {} grabs, {} prizes\n", type, tally.wins, tally.grabs, tally.prizes);
    }
    std::cout << HubData().ClawMinigameRefills() << " refills\n";
    // Nine in ten, in whole numbers: 20 grabs need 18 wins, as 180 >= 180, while 17 give only 170.
    EXPECT_GE(basic.wins * 10, basic.grabs * 9);
}

INSTANTIATE_TEST_SUITE_P(Areas, ClawSoak, testing::ValuesIn(ValuesOf<HubAreaType>()),
                         [](const auto& area) { return ToString(area.param); });

} // namespace
} // namespace lumbrook::claw
