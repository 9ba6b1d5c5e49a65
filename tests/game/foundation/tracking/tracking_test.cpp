/*
 * Checks the labels and event lines that tracking makes from play time, coins, the shop bag and
 * unlocked characters. The saved data is set first, the tracking call reads it, and the collected
 * reports are compared as lines joined by bars.
 */
#include <gtest/gtest.h>

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/tracking/tracking_helper.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/reports.hpp"

namespace lumbrook {
namespace {

using quillora::SavedData;
using enum PombleType;

struct Tracking : testing::Test {
    Tracking() { SavedData::Init(); }

    test::Reports reports;
};

TEST_F(Tracking, GroupsWidenWithPlaytimeAndCoins) {
    // Times are rounded down to a step that widens: 95.7 becomes 90 seconds and 299.9 becomes 270,
    // while 1000, which is 16:40, becomes 16:00. From five hours on there is one open group, and a
    // negative time gives an empty label.
    for (const auto& [seconds, group] : {std::pair(95.7, "00:01:30"),
                                         {299.9, "00:04:30"},
                                         {300, "00:05:00"},
                                         {1000, "00:16:00"},
                                         {7300, "02:00:00"},
                                         {18000, ">05:00:00"},
                                         {-1, ""}}) {
        SavedData::total_play_time = seconds;
        EXPECT_EQ(TrackingHelper::GetPlaytimeGroup(), group);
    }
    // Coins round down the same way: 42 to 40, 637 to 600, 4999 to 4750.
    for (const auto& [coins, group] : {std::pair(42, "40"), {637, "600"}, {4999, "4750"}, {5000, ">5000"}, {-1, ""}}) {
        PlayerData().SetCoins(coins);
        EXPECT_EQ(TrackingHelper::GetCoinGroup(), group);
    }
}

TEST_F(Tracking, AShopVisitListsItsBag) {
    PlayerData().SetCoins(7);
    RewardsData().AddFoodToShopBagAndDontSave(FoodTypes::Apple);
    // A price of 0 sends no event, so three calls leave two lines. Tracking does not empty the bag
    // either: the apple is listed both times.
    TrackingManager::TryTrackCapsuleShopPurchase(0);
    TrackingManager::TryTrackCapsuleShopPurchase(5);
    for (const PombleType type : {Bubbles, Clover, Bubbles}) {
        RewardsData().AddCapsuleToShopBagAndDontSave(type);
    }
    TrackingManager::TryTrackCapsuleShopPurchase(90);
    EXPECT_EQ(reports.events,
              (test::Lines{"Gameplay|ShopButton| Apple1|7|5", "Gameplay|ShopButton|Bubbles2 Clover1 Apple1|7|90"}));
}

TEST_F(Tracking, OnlyAKindsFirstBlobAndAdultAreUnlocks) {
    SavedData::total_play_time = 31.9;
    // Bubbles is saved as an adult before it is tracked, so neither of its calls counts as an
    // unlock. Clover's adult is reported although its blob was not, so the two are judged apart.
    CharsData().AddAdult(Bubbles);
    TrackingManager::TryTrackNewAdult(Bubbles);
    TrackingManager::TryTrackNewBlob(Bubbles, false);
    TrackingManager::TryTrackNewBlob(Clover, false);
    TrackingManager::TryTrackNewBlob(Spark, false);
    TrackingManager::TryTrackNewAdult(Clover);
    EXPECT_EQ(reports.events, (test::Lines{"Gameplay|Unlock character|Spark Blob Hatch|00:00:30|31",
                                           "Gameplay|Unlock character|Clover Adult Merge|00:00:30|31"}));
}

} // namespace
} // namespace lumbrook
