/*
 * Checks the hub's scripted sequences: the newcomer's capsules, the claw's prize box, the shop bag
 * and the party. Progress is judged mostly by what has been saved, read through freshly built data
 * managers, so a prize that is lost or doubled halfway shows up at once. The sequences run in real
 * scene time; tests either wait for fixed moments or step frame by frame while IsPlaying() holds.
 * Loading "Home" again in mid-sequence stands for a player who leaves and returns.
 */
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/hub/toys/sequences/sequence_manager.hpp"
#include "tests/play/hub/pombles_fixture.hpp"
#include "tools/drive/scene_query.hpp"

namespace lumbrook::hub {
namespace {

using namespace engine;

class HubSequences : public PomblesFixture {
protected:
    static bool IsPlaying() { return The<SequenceManager>().IsAnySequencePlaying(); }

    // Read back from the store, as the next start of the app would.
    static HubDataManagerBase SavedHub() { return HubDataManagerBase(HubAreaType::Home); }
    static RewardsSavedDataManagerBase SavedRewards() { return RewardsSavedDataManagerBase(HubAreaType::Home); }
    // Counts the occupied spots only; capsules in the inventory are added by SavedCapsules().
    static long SavedCapsulesInHouse() {
        const CharsSavedDataManagerBase chars(HubAreaType::Home);
        return std::ranges::count(chars.CapsuleSpots(), CapsuleSpotState::Occupied, &CapsuleSpotData::CapsuleSpotState);
    }
    static long SavedCapsules() { return SavedCapsulesInHouse() + std::ssize(SavedHub().InventoryCapsules()); }
    // Reads just the first entry, so it gives the full total only while a test uses a single kind
    // of food. An empty inventory counts as 0.
    static int SavedFood() {
        const HubDataManagerBase hub = SavedHub();
        return hub.GetInventoryFoods().empty() ? 0 : hub.GetInventoryFoods().front().get().TotalAmount();
    }
};

TEST_F(HubSequences, ANewPlayerFindsACactusAndIsBroughtTwoCapsules) {
    _app.Step(2);
    _app.Load("Home");
    _app.Wait(0.4F);
    EXPECT_EQ(drive::FindNode("Toys")->ChildCount(), 4);
    EXPECT_TRUE(drive::FindNode("Toys/Cactus"));
    EXPECT_FALSE(IsPlaying());

    // The sequence starts somewhere between 0.4 s and 6.4 s after the load. At 6.4 s it is running
    // with nothing saved yet, and by 8.9 s it has ended with both capsules in the house.
    _app.Wait(6);
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(SavedCapsules(), 0);
    _app.Wait(2.5F);
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(SavedCapsulesInHouse(), 2);
    EXPECT_TRUE(SavedRewards().IsClawRewardsBoxEmpty());
}

TEST_F(HubSequences, EveryPrizeIsSavedInExactlyOnePlaceAtEveryFrame) {
    Enter({});
    const int coinsBefore = PlayerData().Coins();
    // More capsules than the house takes: 2 end up in spots, so the other 5 must go to the
    // inventory.
    RewardsData().AddCapsulesToClawRewardsBox(std::vector(7, PombleType::Clover));
    RewardsData().AddFoodToClawRewardsBox(std::vector(2, FoodTypes::Apple));
    RewardsData().AddMaterialsToClawRewardsBox(2);
    RewardsData().AddCoinsToClawRewardsBox(10);
    _app.Load("Home");
    _app.Until("PrizeBox");
    EXPECT_EQ(drive::FindNode("PrizeBox/Visual/Rig")->Get<SkeletonRenderer>()->GetSkin().name, "default")
        << "the box wears its rig's own skin";
    bool hasOpened = false;
    The<SequenceManager>().ClawRewardSpawnStarting.Subscribe(Scenes::Root(), [&] { hasOpened = true; });

    // After 0.7 s the box is still falling, so the first tap has to be ignored; a second later it
    // can be opened.
    _app.Wait(0.7F);
    _app.Tap("PrizeBox");
    _app.Wait(1);
    EXPECT_FALSE(hasOpened) << "a tap in the air does not count";
    _app.Tap("PrizeBox");
    _app.Step(2);
    EXPECT_TRUE(hasOpened);

    // The frame limit ends the loop if the sequence hangs, and the check after it then fails.
    for (int frame = 0; frame < 1200 && IsPlaying(); ++frame) {
        _app.Step();
        const RewardsSavedDataManagerBase box = SavedRewards();
        // A prize must leave the box and reach its new place in the same save. With 3 capsules
        // delivered, for example, the box must hold exactly 4.
        ASSERT_EQ(SavedCapsules() + std::ssize(box.ClawRewardsCapsules()), 7);
        ASSERT_EQ(SavedFood() + std::ssize(box.ClawRewardsFood()), 2);
        ASSERT_EQ(PlayerData().Materials() + box.ClawRewardsBoxMaterials(), 2);
        ASSERT_EQ(PlayerData().Coins() + box.ClawRewardsBoxCoins(), coinsBefore + 10);
        // Sorted with greater, the finished steps must form an unbroken run at the front: true,
        // true, false, false passes, while true, false, true, false means materials overtook food.
        const std::array delivered{SavedCapsules() == 7, SavedFood() > 0, box.ClawRewardsBoxMaterials() == 0,
                                   box.ClawRewardsBoxCoins() == 0};
        ASSERT_TRUE(std::ranges::is_sorted(delivered, std::greater{})) << "capsules, food, materials, coins";
    }
    EXPECT_FALSE(IsPlaying());
    EXPECT_TRUE(SavedRewards().IsClawRewardsBoxEmpty());
    EXPECT_EQ(SavedCapsulesInHouse(), 2);
}

TEST_F(HubSequences, ABagThatIsLeftHalfEmptiedBringsOnlyTheRestNextTime) {
    Enter({});
    for (int count = 0; count < 6; ++count) {
        RewardsData().AddCapsuleToShopBagAndDontSave(PombleType::Clover);
        RewardsData().AddFoodToShopBagAndDontSave(FoodTypes::Apple);
    }
    // The items above are added without saving, so this one call writes the whole bag to the
    // store.
    RewardsData().SaveShopBagItems();
    EXPECT_TRUE(The<SequenceManager>().TryPlaceShopBag({}));
    // Stops at the first saved capsule, so the reload falls in the middle of the delivery. The
    // second bag must bring the other 5: a total of 7 would mean the first came twice.
    ASSERT_TRUE(_app.WaitUntil([] { return SavedCapsules() == 1; }));

    _app.Load("Home");
    _app.Until("ShopBag");
    ASSERT_TRUE(_app.WaitUntil([] { return !IsPlaying(); }));
    EXPECT_EQ(SavedCapsules(), 6);
    EXPECT_EQ(SavedFood(), 6);
    EXPECT_TRUE(SavedRewards().IsShopBagEmpty());
}

TEST_F(HubSequences, APartyKeepsItsTimesAndARestartLeavesOneBall) {
    Enter(OfEachKind(1, 0));
    auto& sequences = The<SequenceManager>();
    // This party is replaced by the second one, so its callback must not run.
    sequences.PlayPartySequence([] { ADD_FAILURE() << "the stopped party called back"; });
    _app.Wait(2);

    // Times are measured from the second party, so the 2 s of the first must not shift them.
    const double start = Time::Now();
    double uiReturned = 0;
    double completed = 0;
    sequences.CelebrationSequenceEnded.Subscribe(sequences, [&] { uiReturned = Time::Now() - start; });
    sequences.PlayPartySequence([&] { completed = Time::Now() - start; });
    ASSERT_EQ(drive::FindNodes("DiscoBall").size(), 1U);
    // A Ref tests false once its node is gone, which is how the last line sees that the ball was
    // removed.
    const Ref<Node> ball = drive::FindNode("DiscoBall");
    _app.Wait(4.9F);
    EXPECT_FLOAT_EQ(ball->Position().y, 7.55F);
    _app.Wait(16);
    EXPECT_FLOAT_EQ(ball->Position().y, 6.15F);
    EXPECT_TRUE(IsPlaying());
    _app.Wait(4);
    EXPECT_NEAR(uiReturned, 11, 0.1);
    EXPECT_NEAR(completed, 22.1, 0.1);
    EXPECT_FALSE(ball || IsPlaying());
}

TEST_F(HubSequences, TheDancerOnTheBallGoesHomeToACellOfItsOwnAndGivesTheOldOneBack) {
    Enter(OfEachKind(1, 0));
    The<SequenceManager>().PlayPartySequence([] {});
    _app.Wait(6);
    // The dancer on the ball is recognised as the character whose interactable collider is
    // switched off at this moment.
    const auto onBall = std::ranges::find_if_not(Live(), &CharControllerBase::IsInteractableColliderEnabled);
    ASSERT_NE(onBall, Live().end());
    // Held as a Ref across the 18 s wait, so the test can tell whether the character still exists
    // before using it.
    const Ref<CharControllerBase> star = *onBall;
    _app.Wait(18);
    ASSERT_FALSE(IsPlaying());

    const IGridSystem& grid = The<GridSystem>();
    ASSERT_TRUE(star && star->TargetGridPos());
    EXPECT_EQ(*star->TargetGridPos(), grid.GetCellPosition(star->Position()));
    // More cells than characters would mean that the dancer's former cell is still held.
    EXPECT_LE(grid.GetCellsCount(true), std::ssize(Live()));
}

} // namespace
} // namespace lumbrook::hub
