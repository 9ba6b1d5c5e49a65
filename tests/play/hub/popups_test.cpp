
/*
 * Plays the hub's popups as a player would: nodes are pressed by name, animations are waited out,
 * and then saved data, bar texts and visible nodes are compared with the expected outcome. The
 * fixture's constructor prepares a small household with the shop and map enabled; a test adds its
 * own data, calls Play() and starts pressing. Rewards and prices are mostly read from the running
 * game, so the checks follow its balance. The last three tests leave the popups aside and drive
 * the currency bars directly.
 */
#include "engine/platform/application.hpp"
#include "game/claw/config/claw_resources_loader.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/hub/toys/gift_box.hpp"
#include "game/hub/ui/inventory/inventory_popup.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/play/hub/hub_ui_fixture.hpp"

namespace lumbrook::hub {
namespace {

using namespace engine;
using enum PombleType;

class HubPopupsPlay : public HubUIFixture {
protected:
    HubPopupsPlay() {
        LeaveOnlyTutorials({});
        HubData().SetCoinsShopEnabled(true);
        PlayerData().SetMapEnabled(true);
        Give(PinkyHeart, 1);
        Give(Clover, 1);
        // The zero leaves Bubbles without an adult. The shop test depends on it when a press on
        // BuyCapsule#3 must cost nothing.
        Give(Bubbles, 0, 1);
    }

    // The flag sits in settings shared by the whole app, not in the fixture. Both callers clear it
    // before Play().
    static void TurnAdsOff() { quillora::AppConfig::settings->rewarded_ads_enabled = false; }

    // Asks the popups manager for the configured reward. If there is none, the expectation fails
    // but the test runs on with 0.
    static int RewardOf(UIElement popup) {
        int amount = 0;
        EXPECT_TRUE(The<UIManager>().PopupsManager().TryGetAdPopupReward(popup, amount));
        return amount;
    }

    // A popup with a WatchAd button must already be open. CloseAd is pressed only once the
    // countdown is done, and the last second gives the reward time to arrive.
    void WatchAd() {
        Press("WatchAd");
        _app.Until("Countdown/Done");
        Press("CloseAd");
        _app.Wait(1);
    }
};

TEST_F(HubPopupsPlay, BoughtGoodsAreSavedAtOnceAndDeliveredOnce) {
    // Enough for Bubbles and Clover together, so the refusal of BuyCapsule#3 cannot come from a
    // lack of coins. What Clover leaves over also pays for the food.
    const int purse = PriceOf(Bubbles) + PriceOf(Clover);
    PlayerData().SetCoins(purse);
    Play();
    Press("ShopButton");
    Press("BuyCapsule#3");
    EXPECT_EQ(PlayerData().Coins(), purse) << "a kind without an adult is not for sale";
    // Tap instead of Press goes straight on to the next touch. Only Clover's price is taken, so
    // this first touch buys and the one on BuyCapsule#1 is ignored.
    _app.Tap("BuyCapsule#2");
    Press("BuyCapsule#1");
    EXPECT_EQ(PlayerData().Coins(), purse - PriceOf(Clover)) << "the second touch came while the first good was flying";
    // One entry is in the store before the bag has delivered anything: the purchase is saved when
    // it is paid for.
    EXPECT_EQ(quillora::SavedData::GetString("Area_Home_ShopBagCapsules"), "[6]");
    Press("FoodTab");
    Press("BuyFood#1");
    const int coins = PlayerData().Coins();
    EXPECT_LT(coins, purse - PriceOf(Clover));

    // The point is taken while the shop is still open, so the second tap lands where the card was
    // even as the popup closes.
    const Vec2 shelf = drive::Target("BuyFood#2").Point();
    _app.Tap("BagButton");
    _app.Tap(shelf);
    EXPECT_EQ(PlayerData().Coins(), coins) << "nothing is sold while the shop closes";
    // Leaves time for the whole delivery. The empty second spot and the food total of 1 then show
    // that nothing was delivered twice.
    _app.Wait(12);
    EXPECT_TRUE(RewardsData().IsShopBagEmpty());
    EXPECT_EQ(CharsData().CapsuleSpots()[0].CapsuleType(), Clover);
    EXPECT_EQ(CharsData().CapsuleSpots()[1].CapsuleSpotState(), CapsuleSpotState::Empty);
    ASSERT_EQ(HubData().GetInventoryFoods().size(), 1U);
    EXPECT_EQ(HubData().GetInventoryFoods()[0].get().TotalAmount(), 1);
    Press("ShopButton");
    EXPECT_TRUE(IsShown("ShopPopup"));
}

TEST_F(HubPopupsPlay, AdsPayCoinsEnergyAndMaterials) {
    Play();
    Press("ShopButton");
    Press("BuyCapsule#1");
    WatchAd();
    // The bar equals the reward alone, which holds because the purse was empty before the ad.
    EXPECT_EQ(drive::TextOf("Bars/CoinsBar"), std::to_string(RewardOf(UIElement::CoinsAdPopup)));
    EXPECT_TRUE(IsShown("ShopPopup") && IsShown("TransparentFade") && !IsShown("CoinsAdPopup"));
    Press("Close");

    Press("ClawButton");
    WatchAd();
    EXPECT_EQ(HubData().AccumulatedEnergy(), RewardOf(UIElement::EnergyAdPopup));

    // The box stands in the world and not on the screen's UI, so the camera has to reach it before
    // the press.
    PanTo(The<GiftBox>().GetNode());
    Press(The<GiftBox>().GetNode());
    WatchAd();
    _app.Wait(12);
    EXPECT_EQ(PlayerData().Materials(), RewardOf(UIElement::MaterialAdPopup));
    EXPECT_FALSE(IsShown("TransparentFade"));
}

TEST_F(HubPopupsPlay, WithAdsOffTimeIsSkippedForCoinsAndCoinsAreNotOffered) {
    TurnAdsOff();
    // The 15 coins are touched only by the time skip: 15 - 10 leaves the 5 expected below, so the
    // press on BuyCapsule#2 cost nothing.
    PlayerData().SetCoins(15);
    // This capsule is what Press("Capsule") acts on later; the ten seconds after Play() let it get
    // from the rewards box to the first spot.
    RewardsData().AddCapsulesToClawRewardsBox(std::vector{Spark});
    Play();
    _app.Wait(10);
    Press("ShopButton");
    Press("BuyCapsule#2");
    EXPECT_FALSE(IsShown("CoinsAdPopup"));
    Press("Close");

    Press("Capsule");
    EXPECT_EQ(drive::TextOf("SkipTimePopup/Panel/Banner"), "Skip time!");
    EXPECT_EQ(drive::TextOf("Pay"), "10");
    Press("Pay");
    EXPECT_EQ(PlayerData().Coins(), 5);
    EXPECT_EQ(CharsData().CapsuleSpots()[0].SkippedSeconds(), 120);
}

// Once the materials have covered every locked price, the claw gives coins in their place for good. Spent on
// another area's toys, they must still be within reach of the player who has no ads.
TEST_F(HubPopupsPlay, WithAdsOffMaterialsAreSoldForCoinsOnceTheClawGivesNoMore) {
    TurnAdsOff();
    // Set before the spawnables are loaded, because the assertion below checks that the loader
    // then answers a request for "Material" with another entry.
    HubData().SetHasEnoughMaterials(true);
    PlayerData().SetMaterials(0);
    PlayerData().SetCoins(100);
    ASSERT_EQ(claw::ClawResourcesLoader::LoadSpawnablesData(HubAreaType::Home).FindOrFallback("Material")->key,
              "Diamond");
    Play();
    const GiftBox& box = The<GiftBox>();
    PanTo(box.GetNode());
    Press(box.GetNode());
    ASSERT_TRUE(IsShown("MaterialAdPopup"));
    // Read from the button, so the test does not fix a price of its own.
    const int price = std::stoi(drive::TextOf("Pay"));
    Press("Pay");
    _app.Wait(12);
    EXPECT_EQ(PlayerData().Coins(), 100 - price);
    EXPECT_EQ(PlayerData().Materials(), RewardOf(UIElement::MaterialAdPopup));
    EXPECT_TRUE(HubData().HasEnoughMaterials());
    // One purchase must cover the box. Otherwise the next press could not open it and the last
    // check would say nothing about the sale.
    ASSERT_LE(box.Price(), PlayerData().Materials());
    Press(box.GetNode());
    EXPECT_TRUE(box.IsOpened());
}

TEST_F(HubPopupsPlay, DarkCardsOfTheCollectionSayWhatIsMissing) {
    Play();
    Press("CollectionButton");
    Press("Card#3");
    // The two waits bracket the hint's life: still there after 1.7 s, gone after 2.2 s.
    _app.Wait(1.7F);
    EXPECT_TRUE(IsShown("CollectionHint"));
    _app.Wait(0.5F);
    EXPECT_FALSE(IsShown("CollectionHint"));

    const Node& milestone = _app.Until("Progress/MergeProgressBar/Rail/Milestone#5");
    _app.Tap("Card#5");
    // Polled frame by frame, since a fixed wait could miss a short swell of the milestone. This
    // card points at the milestone and shows no hint.
    EXPECT_TRUE(_app.WaitUntil([&] { return milestone.LocalScale().x > 1.05F; }, 1));
    EXPECT_FALSE(IsShown("CollectionHint"));
}

TEST_F(HubPopupsPlay, ACardHiddenInItsWaitLeavesTheCollectionsVeilAlone) {
    Play();
    int hidden = 0;
    The<UIManager>().TryShowUnlockedToyPopup({}, [&] { ++hidden; });
    _app.Tap("CollectionButton");
    _app.Wait(0.1F);
    // Shown again while it shrinks, it must still answer a tap.
    The<UIManager>().TryShowUnlockedToyPopup({}, [&] { ++hidden; });
    _app.Wait(2);
    Press(Vec2(900, 500));
    // Two showings, two callbacks: being shown again while shrinking neither loses a call nor adds
    // one.
    EXPECT_EQ(hidden, 2);
    EXPECT_TRUE(IsShown("CollectionPopup") && IsShown("TransparentFade"));
    Press("Close");
    EXPECT_FALSE(IsShown("TransparentFade"));
}

TEST_F(HubPopupsPlay, TheInventoryCountsAndItsFoodLeadsToTheStation) {
    // One more than 99, so the cell has to show its capped form, "+99".
    HubData().AddFoodToInventory(FoodTypes::Donut, 100);
    Play();
    // Clover comes twice with Spark between, so equal kinds must be gathered into one cell: the
    // counts are 2 and 1, not three cells of 1.
    for (const PombleType type : {Clover, Spark, Clover}) {
        HubData().AddCapsuleToInventory(type, 30);
    }
    Press("House");
    EXPECT_EQ(drive::TextOf("Item#1"), "2");
    EXPECT_EQ(drive::TextOf("Item#2"), "1");
    EXPECT_EQ(drive::TextOf("Item#3"), "+99");
    Press("Item#3");
    _app.Wait(2);
    EXPECT_FALSE(IsShown("InventoryPopup"));
    EXPECT_NEAR(The<CameraMove>().GetNode().Position().x, _app.Until("FeedingStation").Position().x, 0.1F);
}

TEST_F(HubPopupsPlay, ACellPressReachesWhoeverListenedWhenTheInventoryOpened) {
    Play();
    HubData().AddCapsuleToInventory(Clover, 30);
    std::vector<SortedItem> heard;
    Lifetime listener;
    auto openAndPress = [&] {
        Press("House");
        Press("Item#1");
    };

    Press("House");
    // Subscribed while the inventory is already open, so the press that follows goes unheard; the
    // listener counts from the next opening.
    The<InventoryPopup>().ItemClicked().Subscribe(listener, [&](SortedItem group) { heard.push_back(group); });
    Press("Item#1");
    EXPECT_TRUE(heard.empty());
    Press("Close");

    openAndPress();
    EXPECT_EQ(heard, std::vector<SortedItem>{SortedItem::Capsules});
    Press("Close");

    // Removed before the inventory opens again, so that opening no longer includes the listener
    // and the count stays at 1.
    The<InventoryPopup>().ItemClicked().Unsubscribe(listener);
    openAndPress();
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(HubPopupsPlay, FlyingIconsNeverCountPastTheTotalAndNoticeEachStep) {
    Play();
    BarsManager& bars = The<UIManager>().BarsManager();
    // The first flight leaves the free trails out of order for the second.
    for (const int amount : {3, 37}) {
        const int total = PlayerData().Coins() + amount;
        int notices = 0;
        const RoutineHandle flight =
            bars.StartRoutine(bars.GetCoinsSpawnSubroutine(amount, 0.45F, {0, 0, 11}, [&notices] { ++notices; }));
        int frames = 0;
        // The handle turns false when the routine ends. Checking the bar after each step catches
        // an overshoot that is corrected before the end.
        while (flight) {
            _app.Step();
            ++frames;
            ASSERT_LE(std::stoi(drive::TextOf("Bars/CoinsBar")), total);
        }
        EXPECT_EQ(drive::TextOf("Bars/CoinsBar"), std::to_string(total));
        // The caller hears of every wait of the flight, the last frame's too.
        EXPECT_EQ(notices, frames);
        // The next total is worked out from the saved coins, so they are brought level with the
        // bar first. From an empty purse the rounds end on 3 and then on 3 + 37 = 40.
        PlayerData().SetCoins(total);
    }
}

TEST_F(HubPopupsPlay, OnSlowFramesIconsThatLandBeforeTheirTurnStillCount) {
    Play();
    BarsManager& bars = The<UIManager>().BarsManager();
    const int total = PlayerData().Coins() + 16;
    const RoutineHandle flight = bars.StartRoutine(bars.GetCoinsSpawnSubroutine(16, 0.45F, {0, 0, 11}, {}));
    // Each step is an eighth of a second, long enough for several icons to land within one frame.
    // The limit of 100 frames, 12.5 s, makes a flight that hangs fail below instead of looping for
    // ever.
    for (int frame = 0; flight && frame < 100; ++frame) {
        Application::Step(1.0 / 8);
    }
    EXPECT_FALSE(flight);
    EXPECT_EQ(drive::TextOf("Bars/CoinsBar"), std::to_string(total));
}

TEST_F(HubPopupsPlay, ASpendThatFindsNoFreeTrailStillEndsOnTheSavedAmount) {
    PlayerData().SetMaterials(2);
    Play();
    auto& effects = The<HubAreaEffectManager>();
    // TryGetAvailableTrail writes the index of a free trail into the loop variable, and the body
    // uses that trail up. The loop ends when none is free, which is the state this test needs.
    for (int trail = -1; effects.TryGetAvailableTrail(trail);) {
        effects.SpawnCustomTrail(trail, Vec3(0, 0, 11), false, 0.3F);
    }
    // The spend starts while 2 is still saved, and the saved amount drops to 0 right after. The
    // bar still reads 2 after 0.6 s and must reach 0 within the next 3 s.
    The<UIManager>().BarsManager().PlayCurrencySpendSequence(2, {0, 0, 11});
    PlayerData().SetMaterials(0);
    _app.Wait(0.6F);
    EXPECT_EQ(drive::TextOf("Bars/MaterialsBar"), "2");
    EXPECT_TRUE(_app.WaitUntil([] { return drive::TextOf("Bars/MaterialsBar") == "0"; }, 3));
}

} // namespace
} // namespace lumbrook::hub
