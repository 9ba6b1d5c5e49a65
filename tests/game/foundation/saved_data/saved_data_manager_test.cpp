/*
 * Puts raw values under saved keys and reads them through the managers, or changes the managers
 * and checks the exact JSON they save. Keys of an area carry its prefix, while coins, materials
 * and the current area have none. CharsData, HubData and RewardsData answer for the current area.
 * A manager constructed directly reads the saved values afresh, which is how the tests imitate a
 * restart. The fixture loads the storage before any of this.
 */
#include "game/foundation/saved_data/saved_data_manager.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "game/foundation/saved_data/char_data_validator.hpp"
#include "game/foundation/saved_data/saved_data_helper.hpp"
#include "game/foundation/saved_data/serializable_tuple.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using quillora::SavedData;
using enum PombleType;

struct SavedModel : testing::Test {
    SavedModel() { SavedData::Init(); }
};

TEST_F(SavedModel, AFirstRunWritesEmptyValuesAndFlagsAndSeedsOnlyInMemory) {
    // Asking for the instance is enough to write the flags and empty containers of all three
    // areas. Energy is left unwritten, so a missing key there is normal.
    SavedDataManager::Instance();
    for (const std::string area : {"Area_Home_", "Area_Yard_", "Area_Beach_"}) {
        for (const char* flag : {"IsPomblesDataConverted", "IsHubDataValidated_V1", "IsCharsDataValidated_V1",
                                 "IsRewardsDataValidated_V1"}) {
            EXPECT_EQ(SavedData::GetInt(area + flag), 1) << area << flag;
        }
        EXPECT_EQ(SavedData::GetJSON(area + "InventoryCapsules"), R"({"capsulesData":[]})");
        EXPECT_EQ(SavedData::GetJSON(area + "CapsuleSpot"), R"({"CapsuleSpots":[]})");
        EXPECT_EQ(SavedData::GetJSON(area + "Blobs"), "{}");
        EXPECT_FALSE(SavedData::HasKey(area + "Energy"));
    }
    // The kinds with a count of zero exist in memory from the start, but the saved text was still
    // "{}". The first change writes them all out, so one added Clover also saves four zeros.
    CharsData().AddBlob(Clover);
    EXPECT_EQ(SavedData::GetJSON("Area_Home_Blobs"),
              R"({"PinkyHeart":0,"Clover":1,"Bubbles":0,"Scientist":0,"Spark":0})");
}

// The default constructor provides the empty value that a blank key is read as.
struct Span : SerializableTuple<int, std::string> {
    Span() = default;
    Span(int from, std::string to) : SerializableTuple(from, std::move(to)) {}
};

TEST_F(SavedModel, PairsListsAndBlankKeysInTheGeneralForm) {
    // Text made of spaces alone counts as absent and is not parsed as JSON.
    SavedData::SetJSON("Blank", "   ");
    EXPECT_TRUE(SavedDataHelper::GetList<PombleType>("Blank").empty());
    EXPECT_EQ(SavedDataHelper::GetFromLibraryJson<Span>("Blank").Item2(), "");

    SavedDataHelper::SetAsLibraryJson("Span", Span{3, "Yard"});
    EXPECT_EQ(SavedData::GetJSON("Span"), R"({"value1":3,"value2":"Yard"})");
    const Span span = SavedDataHelper::GetFromLibraryJson<Span>("Span");
    EXPECT_EQ(span.Item1(), 3);
    EXPECT_EQ(span.Item2(), "Yard");

    // Kinds are saved as numbers, here 6 for Clover and 7 for Bubbles, so changing the enum's
    // values would change what existing saves mean.
    SavedDataHelper::SetAsLibraryJson("Kinds", std::vector{Clover, Bubbles});
    EXPECT_EQ(SavedData::GetJSON("Kinds"), "[6,7]");
    EXPECT_EQ(SavedDataHelper::GetList<PombleType>("Kinds"), (std::vector{Clover, Bubbles}));
}

TEST_F(SavedModel, OldBeachKindsAreRenumberedExactlyOnce) {
    // Codes move on by one step: 15 becomes 16, 16 becomes 17 and 19 becomes 1, while 3 is not
    // affected. Blobs are keyed by name and move in the same way. The plain list of capsules also
    // takes its newer form, an object with a timer for each.
    SavedData::SetJSON("Area_Beach_InventoryCapsules", "[16,19]");
    SavedData::SetJSON("Area_Beach_Blobs", R"({"Wavie":2,"Octo":1})");
    SavedData::SetJSON("Area_Beach_ClawRewardsBoxCapsules", "[15,19,3]");
    SavedData::SetJSON("Area_Beach_CapsuleSpot", R"({"CapsuleSpots":[{"CapsuleType":17,"CapsuleStage":2}]})");
    // The second round finds values that are already converted. Moving them again would be wrong,
    // since 17, the result for the first capsule, is itself an old code that turns into Bloom.
    for (int start = 0; start < 2; ++start) {
        // The constructors do the converting, each for its own keys, so the first two objects are
        // needed although nothing reads them.
        const HubDataManagerBase hub(HubAreaType::Beach);
        const RewardsSavedDataManagerBase rewards(HubAreaType::Beach);
        const CharsSavedDataManagerBase chars(HubAreaType::Beach);
        EXPECT_EQ(SavedData::GetJSON("Area_Beach_InventoryCapsules"),
                  R"({"capsulesData":[{"type":17,"timer":0},{"type":1,"timer":0}]})");
        EXPECT_EQ(SavedData::GetJSON("Area_Beach_Blobs"), R"({"Fin":2,"Midnight":1})");
        EXPECT_EQ(SavedData::GetJSON("Area_Beach_ClawRewardsBoxCapsules"), "[16,1,3]");
        EXPECT_EQ(chars.CapsuleSpots().at(0).CapsuleType(), Bloom);
    }
}

TEST(CharDataValidator, MovesEachOldBeachCodeOnOnceByCodeAndByName) {
    // Each entry moves a single step: Bloom becomes Octo and does not go on to Midnight. The list
    // keeps its length and order, so Octo and Midnight end up as two equal entries.
    EXPECT_EQ(CharDataValidator::GetFixedList({Palmie, PinkyHeart, Bloom, Octo, Midnight}),
              (std::vector{Wavie, PinkyHeart, Octo, Midnight, Midnight}));
    // Names without a newer counterpart, the empty one included, come back unchanged.
    const std::pair<const char*, const char*> names[] = {
        {"Palmie", "Wavie"}, {"Octo", "Midnight"}, {"Midnight", "Midnight"}, {"Clover", "Clover"}, {"", ""}};
    for (const auto& [name, fixed] : names) {
        EXPECT_EQ(CharDataValidator::GetFixedType(name), fixed) << name;
    }
}

TEST_F(SavedModel, UnreadableValuesAreLoggedAndCountAsAbsentAsDamagedOnesDoQuietly) {
    // No area has the number 7, so the current area falls back to Home. This and the oversized
    // energy are not among the keys expected in the log.
    SavedData::SetInt("LastSavedArea", 7);
    SavedData::SetString("Coins", "many");
    SavedData::SetString("Area_Home_Energy", "1e300");
    SavedData::SetJSON("Area_Home_Adults", "{broken");
    // This is valid JSON of the wrong shape, an object where a list belongs, and it is treated
    // like text that can't be parsed.
    SavedData::SetJSON("Area_Home_Toys", R"({"not":"a list"})");
    for (const char* key : {"Coins", "Area_Home_Adults", "Area_Home_Toys"}) {
        test::ExpectError(key);
    }

    EXPECT_EQ(PlayerData().CurrentArea(), HubAreaType::Home);
    EXPECT_EQ(PlayerData().Coins(), 0);
    EXPECT_EQ(HubData().AccumulatedEnergy(), 0);
    // The damaged value is replaced by the usual starting table of five kinds, not by an empty
    // one.
    EXPECT_EQ(CharsData().Adults().size(), 5U);
    EXPECT_TRUE(HubData().UnlockedToys().empty());
}

TEST_F(SavedModel, UnknownKindsAndFoodsAreLeftOutAndTheRestIsKept) {
    // Code 4 is unknown and is skipped, so Clover, saved second, becomes the first capsule. The
    // bag and the food lists close up in the same way.
    SavedData::SetJSON("Area_Home_InventoryCapsules", "[4,6]");
    SavedData::SetJSON("Area_Home_ShopBagCapsules", "[4,7]");
    SavedData::SetJSON("Area_Home_ClawRewardsBoxFood", "[2,1]");
    SavedData::SetJSON("Area_Home_Foods", R"({"foodData":[{"type":77,"amount":2},{"type":3,"amount":1}]})");
    // A spot with an unknown capsule is not dropped like a list entry. It stays in its place and
    // becomes empty, because spots are addressed by position and removing one would shift the ids
    // after it.
    SavedData::SetJSON("Area_Home_CapsuleSpot", R"({"CapsuleSpots":[{"CapsuleType":4,"CapsuleSpotState":3}]})");

    EXPECT_EQ(HubData().InventoryCapsules().at(0)->Type(), Clover);
    EXPECT_EQ(HubData().GetInventoryFoods().at(0).get().FoodType(), FoodTypes::Apple);
    EXPECT_EQ(RewardsData().ShopBagCapsules(), std::vector{Bubbles});
    EXPECT_EQ(RewardsData().ClawRewardsFood(), std::vector{FoodTypes::Melon});
    EXPECT_EQ(CharsData().CapsuleSpots().at(0).CapsuleSpotState(), CapsuleSpotState::Empty);
}

TEST_F(SavedModel, SpotsKeepTheirAddressAndTheirTimersAndIgnoreBadIds) {
    CharsSavedDataManagerBase& chars = CharsData();
    chars.AddCapsuleAndDontSave(Clover, 5);
    // The address is kept to show that spots don't move in memory when more are added. Holders of
    // such a pointer rely on it, and a plain vector that grows would break them.
    const CapsuleSpotData* first = &chars.CapsuleSpots().at(0);
    const auto end = engine::DateTime::Parse("2026-03-01T10:00:00.25Z").value();
    chars.SetCapsuleSpotTimerData(0, {}, end, 4);
    // Clearing resets the stage to -1 and the type to 0 but leaves the timers alone, so the end
    // and the 4 skipped seconds are still in the saved text.
    chars.ClearCapsuleSpot(0);
    EXPECT_EQ(SavedData::GetJSON("Area_Home_CapsuleSpot"),
              R"({"CapsuleSpots":[{"CapsuleStage":-1,"CapsuleType":0,"CapsuleSpotState":1,)"
              R"("TimerStart":"0001-01-01T00:00:00","TimerEnd":"2026-03-01T10:00:00.25Z","SkippedSeconds":4}]})");
    // A manager built anew reads back the same end, including the quarter of a second.
    EXPECT_EQ(CharsSavedDataManagerBase(HubAreaType::Home).CapsuleSpots().at(0).TimerEnd(), end);

    for (int more = 0; more < 100; ++more) {
        chars.AddCapsuleSpotAndDontSave(CapsuleSpotState::Locked);
    }
    EXPECT_EQ(&chars.CapsuleSpots().at(0), first);
    test::ExpectError("Capsule spot -1 does not exist");
    // An id out of range is logged and changes nothing. The hundred locked spots do not count as
    // occupied either, so all spots still pass as empty.
    chars.ChangeCapsuleSpotState(-1, CapsuleSpotState::Occupied);
    EXPECT_TRUE(chars.AllCapsulesSpotsAreEmpty());
}

TEST_F(SavedModel, TheInventoryRemovesCapsulesByIdentityAndDropsSpentFood) {
    HubDataManagerBase& hub = HubData();
    hub.AddCapsuleToInventory(Clover, 5);
    hub.AddCapsuleToInventory(Clover, 5);
    // The copy holds shared pointers to the same capsules, which gives the test their identities.
    const std::vector<InventoryCapsule> before = hub.InventoryCapsules();
    // The second argument equals the first capsule in content but is another object, so it matches
    // nothing. Comparing by content would remove both capsules, as they were added alike.
    hub.RemoveCapsulesFromInventory(std::vector{before[1], std::make_shared<const InventoryCapsuleData>(*before[0])});
    EXPECT_EQ(hub.InventoryCapsules(), std::vector{before[0]});

    hub.AddFoodToInventory(FoodTypes::Apple, 3);
    hub.AddFoodToInventory(FoodTypes::Donut, 2);
    // Three apples less three leave no entry behind. Melon was never there, and removing one does
    // not create a negative entry, so the two donuts are all that is saved.
    hub.RemoveFoodFromInventory(FoodTypes::Apple, 3);
    hub.RemoveFoodFromInventory(FoodTypes::Melon, 1);
    EXPECT_EQ(SavedData::GetJSON("Area_Home_Foods"), R"({"foodData":[{"type":6,"amount":2}]})");
}

TEST_F(SavedModel, ACountTakenBelowZeroStaysThereAcrossARestartWhileAWildOneIsDropped) {
    // There are no Clovers to remove, so the count goes to -2 and is saved like that.
    CharsData().RemoveBlobs(std::vector{Clover, Clover});
    // A small negative count is kept as it is, whereas two million is beyond belief and is read as
    // 0, not cut down to a limit.
    SavedData::SetJSON("Area_Yard_Adults", R"({"Cloudy":-3,"Bounce":2000000})");
    RewardsData().ClearClawRewardsBoxCoins();
    RewardsData().AddCoinsToClawRewardsBox(-4);
    SavedData::SetInt("Area_Yard_ClawRewardsBoxMaterials", 250'000);
    SavedData::SetInt("Area_Yard_ClawRewardsBoxCoins", std::numeric_limits<int>::max());
    SavedData::SetInt("Materials", std::numeric_limits<int>::min());
    // These managers are built after the raw values were set, so they read them as a new start
    // would.
    const CharsSavedDataManagerBase home(HubAreaType::Home);
    const CharsSavedDataManagerBase yard(HubAreaType::Yard);
    EXPECT_EQ(home.BlobCount(Clover), -2);
    EXPECT_EQ(yard.AdultCount(Cloudy), -3);
    EXPECT_EQ(yard.AdultCount(Bounce), 0);
    EXPECT_EQ(RewardsSavedDataManagerBase(HubAreaType::Home).ClawRewardsBoxCoins(), -4);
    // Balances are kept, and only held clear of the int limits that paying them out would cross.
    const RewardsSavedDataManagerBase yardRewards(HubAreaType::Yard);
    EXPECT_EQ(yardRewards.ClawRewardsBoxMaterials(), 250'000);
    // Held at a billion, two such balances add up to 2,000,000,000, still below the 2,147,483,647
    // that a 32-bit int can hold.
    EXPECT_EQ(yardRewards.ClawRewardsBoxCoins(), 1'000'000'000);
    EXPECT_EQ(PlayerDataManager().Materials(), -1'000'000'000);
}

TEST_F(SavedModel, FoodOfAKindWithoutAnEntryIsOnlyEverAddedAndAnEmptyEntryGoesOnTheNextChange) {
    FoodDataContainer foods;
    // The entry with amount 0 stays in the data, but the list of items leaves it out, hence one
    // item and not two.
    foods.foodData = {{FoodTypes::Apple, 0}, {FoodTypes::Donut, 2}};
    ASSERT_EQ(foods.GetItems().size(), 1U);
    EXPECT_EQ(foods.GetItems()[0].get().FoodType(), FoodTypes::Donut);
    for (const int change : {0, -2}) {
        // Melon has no entry, and neither a change of 0 nor one of -2 creates one.
        foods.UpdateFoodAmount(FoodTypes::Melon, change);
    }
    // Donut goes from 2 to 1, and by the time this change is done the empty Apple entry is gone
    // from the data as well.
    foods.UpdateFoodAmount(FoodTypes::Donut, -1);
    EXPECT_EQ(engine::ToJson(foods).Dump(), R"({"foodData":[{"type":6,"amount":1}]})");

    // Binding the temporary to a const reference keeps it alive to the end of the test. The values
    // are read through the interface, and the skipped seconds start at 0.
    const ICapsuleSpotData& spot = CapsuleSpotData(CapsuleSpotState::Reserved, Bubbles, 2);
    EXPECT_EQ(std::tuple(spot.CapsuleSpotState(), spot.CapsuleType(), spot.CapsuleStage(), spot.SkippedSeconds()),
              std::tuple(CapsuleSpotState::Reserved, Bubbles, 2, 0));
}

TEST_F(SavedModel, ABoxWithOnlyFoodIsNotEmpty) {
    EXPECT_TRUE(RewardsData().IsClawRewardsBoxEmpty());
    RewardsData().AddFoodToClawRewardsBox(std::vector{FoodTypes::Peach});
    EXPECT_FALSE(RewardsData().IsClawRewardsBoxEmpty());
    // The box belongs to an area. Once the current area changes, the same call answers for Yard,
    // whose box has had nothing put in.
    PlayerData().SetCurrentArea(HubAreaType::Yard);
    EXPECT_TRUE(RewardsData().IsClawRewardsBoxEmpty());
}

TEST_F(SavedModel, AreaRecordsAreAddedWhenAskedForOrCompleted) {
    EXPECT_FALSE(PlayerData().IsAreaComplete(HubAreaType::Home));
    // Asking about Home gives an answer without saving a record.
    EXPECT_FALSE(SavedData::HasKey("AreaStateData"));
    EXPECT_FALSE(PlayerData().IsAreaComplete(HubAreaType::Yard));
    // Completing Beach unlocks it too. The save also holds the records of Home and Yard, which had
    // merely been asked about; of these two, Home starts out unlocked and Yard does not.
    PlayerData().SetAreaComplete(HubAreaType::Beach);
    EXPECT_EQ(SavedData::GetJSON("AreaStateData"), R"({"List":[{"AreaType":0,"IsUnlocked":true,"IsCompleted":false},)"
                                                   R"({"AreaType":1,"IsUnlocked":false,"IsCompleted":false},)"
                                                   R"({"AreaType":2,"IsUnlocked":true,"IsCompleted":true}]})");
}

} // namespace
} // namespace lumbrook
