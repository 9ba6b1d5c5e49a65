/*
 * Checks the rules of the claw game: what a claw may still pick up, how items collide and get
 * pushed, how configuration tables are looked up, and how levels are laid out, sorted and judged
 * as unfinished. Most tests build small tables in code and compare results with worked values. The
 * last one loads the content of each area and variation instead, and so guards the data rather
 * than the code.
 */
#include "game/claw/claws/detected_items_filter.hpp"
#include "game/claw/config/claw_resources_loader.hpp"
#include "game/claw/config/game_config.hpp"
#include "game/claw/config/spawnables_data.hpp"
#include "game/claw/items/item_base.hpp"
#include "game/claw/level/claw_saveable_items_data.hpp"
#include "game/claw/level/level_generator.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

#include <gtest/gtest.h>

namespace lumbrook::claw {
namespace {

using namespace engine;
using enum ItemSize;
using enum DifficultyTypes;

// Items are initialised here at once, before a test gives them a position, a body type or a push.
ItemBase& AddItem(const ItemTemplate& item) {
    ItemBase& added = test::AddNode().Add<ItemBase>(item, nullptr);
    added.Init({0, 0}, 2, 1, 0, std::nullopt);
    return added;
}

// Order matters as well as size: on Normal a held Medium shuts out a Big (row 2), while a held Big
// still lets a Medium in (row 3). Easy is more lenient, since a Big may join a Medium and a Small
// (row 0). On Hard a held Big shuts out even a Small for the basic claw, but not for the magnet
// (rows 9 and 10).
TEST(DetectedItemsFilter, HeldItemsCrowdOthersOutByDifficulty) {
    struct Case {
        ClawType claw;
        DifficultyTypes difficulty;
        std::vector<ItemSize> held;
        ItemSize next;
        bool isEligible;
    };
    constexpr ClawType BASIC = ClawType::BasicClaw;
    for (int row = 0; const Case& test : std::vector<Case>{{BASIC, Easy, {Medium, Small}, Big, true},
                                                           {BASIC, Easy, {Big}, Big, false},
                                                           {BASIC, Normal, {Medium}, Big, false},
                                                           {BASIC, Normal, {Big}, Medium, true},
                                                           {BASIC, Normal, {Big, Medium}, Medium, false},
                                                           {BASIC, Normal, {Small, Small, Small}, Medium, true},
                                                           {BASIC, Easy, {Medium, Medium, Medium}, Small, false},
                                                           {BASIC, Easy, std::vector(6, Small), Big, false},
                                                           {BASIC, Hard, {}, Big, true},
                                                           {BASIC, Hard, {Big}, Small, false},
                                                           {ClawType::Magnet, Hard, {Big}, Small, true}}) {
        std::vector<ItemBase*> held;
        for (const ItemSize size : test.held) {
            held.push_back(&AddItem({.size = size}));
        }
        DetectedItemsFilter filter(test.claw, test.difficulty, 6, 3, 1);
        // The row number, counted from 0, tells which case of the table failed.
        EXPECT_EQ(filter.IsItemEligibleForCollection(ItemType::Food, test.next, held), test.isEligible)
            << "row " << row;
        ++row;
    }
}

// Bonus energy counts as a power-up too, so holding it refuses another. Limits of 9 rule out lack
// of room as the cause, and an egg of the same size is still accepted.
TEST(DetectedItemsFilter, OnlyOnePowerUpIsHeldAtATime) {
    DetectedItemsFilter filter(ClawType::BigClaws, Easy, 9, 9, 9);
    const std::vector held{&AddItem({.type = ItemType::BonusEnergy, .size = Big})};
    EXPECT_FALSE(filter.IsItemEligibleForCollection(ItemType::PowerUp, Big, held));
    EXPECT_TRUE(filter.IsItemEligibleForCollection(ItemType::Egg, Big, held));
}

TEST(ItemBase, OnlyThingsToCollectAndThingsInTheWayTellOfTheirContacts) {
    for (const auto& [tag, isHeard] :
         {std::pair("Collectable", true), std::pair("Blocker", true), std::pair("Untagged", false)}) {
        ItemBase& falling = AddItem({.tag = tag});
        falling.GetNode().SetPosition({0, 2, 0});
        ItemBase& resting = AddItem({});
        // A static body stays put, so the contact comes from the other item falling onto it from
        // height 2.
        resting.SetPhysicsType(BodyType::Static);
        int contacts = 0;
        falling.OnCollisionEntered.Subscribe(falling, [&] { ++contacts; });
        test::StepSeconds(1);
        EXPECT_EQ(contacts > 0, isHeard) << tag;
        falling.GetNode().Destroy();
        resting.GetNode().Destroy();
        // Clears the pair away, so that the next tag's item cannot land on leftovers of this one.
        test::StepFrames();
    }
}

// With doubled entries the earlier one wins: 2 turns over 5, and 4 small items over 9. An absent
// claw or size throws instead of giving a default, so callers must ask only for what the config
// lists.
TEST(GameConfig, TheFirstEntryOfAClawOrOfASizeStands) {
    const GameConfig config{
        .clawsData = {{.type = ClawType::Magnet,
                       .turns = 2,
                       .maxItemsCapacity = {{.size = Small, .amount = 4}, {.size = Small, .amount = 9}}},
                      {.type = ClawType::Magnet, .turns = 5}}};
    EXPECT_EQ(config.GetClawData(ClawType::Magnet).TurnsAmount(), 2);
    EXPECT_EQ(config.GetClawData(ClawType::Magnet).GetMaxItemsCapacity(Small), 4);
    EXPECT_THROW(config.GetClawData(ClawType::BigClaws), std::out_of_range);
    EXPECT_THROW(config.GetClawData(ClawType::Magnet).GetMaxItemsCapacity(Big), std::out_of_range);
}

// The outer name is only a label. The entry labelled "Egg" has the key "Spark", so it is found as
// "Spark" and not as "Egg".
TEST(SpawnablesData, ItemsAreFoundByTheirOwnKeyAndTheFirstOfADoubledKeyStands) {
    const SpawnablesData spawnables{.spawnables = {{"First coin", {.key = "Coin", .sprite = "coin_a"}},
                                                   {"Coin", {.key = "Coin", .sprite = "coin_b"}},
                                                   {"Egg", {.key = "Spark", .type = ItemType::Egg}}}};
    ASSERT_TRUE(spawnables.SpawnableItems().Find("Coin"));
    EXPECT_EQ(spawnables.SpawnableItems().Find("Coin")->sprite, "coin_a");
    EXPECT_FALSE(spawnables.SpawnableItems().Find("Egg"));
    EXPECT_EQ(spawnables.GetSpawnableItemNames(ItemType::Egg), std::vector<std::string>{"Spark"});
    EXPECT_EQ(spawnables.SpriteOf("Coin"), "coin_a");
}

TEST(ItemBase, APushWeakensWithDistanceAndHasNoDirectionAtItsCentre) {
    // The centre lies to the left, so the push goes right. The speed at distance 1 agrees with 10
    // * (4 - 1) = 30. Distance 5 is beyond the radius of 4 and gives 0 rather than a pull, and
    // distance 0 gives no direction to push in.
    for (const auto& [distance, speed] : {std::pair(1.0f, 30.0f), std::pair(5.0f, 0.0f), std::pair(0.0f, 0.0f)}) {
        ItemBase& item = AddItem({});
        item.AddExplosionForce(10, 4, {-distance, 0});
        EXPECT_NEAR(item.Collider().Velocity().x, speed, 0.001f) << distance;
    }
}

TEST(LevelGenerator, RowsWrapAtTheWallAndAGroupWithoutWeightIsLeftOut) {
    const ItemTemplate coin{.key = "Coin", .radius = 0.5f};
    const LevelData level{
        .spawnData = {{.itemsData = {{"Coin", 1, coin}}, .spawnHeight = 1, .radiusOffset = 1, .count = 4},
                      {.groupName = "Broken", .itemsData = {{"Coin", 0, coin}}, .count = 1},
                      {.itemsData = {{"Coin", 1, coin}}, .spawnHeight = 3, .count = 1}}};
    // The group whose only weight is 0 is reported and skipped, while the group after it is still
    // laid.
    test::ExpectError("'Broken' has no item of positive weight");
    std::vector<Vec2> places;
    for (const LaidItem& laid : LaySpawnGroups(level.ItemsSpawnData(), {}, 6, false)) {
        places.emplace_back(laid.record.position.x, laid.record.position.y);
    }
    // Coins of the first group stand 1.5 apart, at -2, -0.5 and 1. The fourth would come at 2.5,
    // too near the wall, so it starts a row 0.5 higher and 0.5 further right. The last coin
    // belongs to the group at height 3.
    EXPECT_EQ(places, (std::vector<Vec2>{{-2, 1}, {-0.5f, 1}, {1, 1}, {-1.5f, 1.5f}, {0, 3}}));
}

TEST(LevelGenerator, AMaterialGivesWayToItsStandInOnlyOnceTheAreaHasEnoughMaterials) {
    const ItemTemplate material{.key = "Material", .type = ItemType::Material};
    const ItemTemplate coin{.key = "Coin", .type = ItemType::Coin};
    const std::vector<ItemsSpawnData> groups{{.itemsData = {{"Material", 1, material}}, .count = 2}};
    engine::OrderedMap<std::string, ItemTemplate> fallbacks;
    fallbacks["Material"] = coin;
    for (const bool hasEnough : {false, true}) {
        HubData().SetHasEnoughMaterials(hasEnough);
        for (const LaidItem& laid : LaySpawnGroups(groups, fallbacks, 6, false)) {
            EXPECT_EQ(laid.item.key, hasEnough ? "Coin" : "Material") << hasEnough;
            // The record must name the item really laid, not the one it replaced.
            EXPECT_EQ(laid.record.key, laid.item.key) << hasEnough;
        }
    }
}

TEST(LevelData, ChoicesKeepTheOrderOfTheirTableAndSortHeavierFirst) {
    SpawnableItemsTable choices;
    ASSERT_TRUE(FromJson(*Json::Parse(R"({"Coin": 1, "Material": 6, "Diamond": 2.5})"), choices));
    // The table keeps the order of the text, neither alphabetical nor by weight.
    EXPECT_EQ(ToJson(choices).Dump(), R"({"Coin":1.0,"Material":6.0,"Diamond":2.5})");
    // The order of choices is by falling weight: 6, 2.5, 1.
    std::stable_sort(choices.begin(), choices.end());
    EXPECT_EQ(choices.front().name, "Material");
    EXPECT_EQ(choices.back().SpawnWeight(), 1);
    // A weight that is not a number makes the whole read fail.
    EXPECT_FALSE(FromJson(*Json::Parse(R"({"Coin": "many"})"), choices));

    std::vector<ItemsSpawnData> groups{{.spawnHeight = 2}, {.spawnHeight = -1}, {.spawnHeight = 0}};
    // Groups sort the other way, lowest height first: -1, 0, 2.
    std::stable_sort(groups.begin(), groups.end());
    EXPECT_EQ(groups.front().spawnHeight, -1);
}

TEST(ClawSaveableItemsData, OnlyALooseEggOfTheAreaKeepsALevelGoing) {
    const SpawnablesData spawnables{.spawnables = {{"Clover", {.key = "Clover", .type = ItemType::Egg}},
                                                   {"Coin", {.key = "Coin", .type = ItemType::Coin}},
                                                   {"Spark", {.key = "Spark", .type = ItemType::Egg}}}};
    const std::vector<std::string> eggs = spawnables.GetSpawnableItemNames(ItemType::Egg);
    EXPECT_EQ(eggs, (std::vector<std::string>{"Clover", "Spark"}));
    const SaveableItemData looseCoin{.key = "Coin"};
    const SaveableItemData looseEgg{.key = "Spark"};
    // A spawn delay marks an egg as still in its bubble, and such an egg does not count as loose.
    const SaveableItemData bubbledEgg{.key = "Clover", .spawnDelay = 3};
    EXPECT_TRUE((ClawSaveableItemsData{{looseCoin, looseEgg}}.HasAnyCapsules(eggs)));
    EXPECT_FALSE((ClawSaveableItemsData{{looseCoin, bubbledEgg}}.HasAnyCapsules(eggs)));
    // No item here is food, so the list of names is empty and even a loose egg matches nothing.
    EXPECT_FALSE(ClawSaveableItemsData{{looseEgg}}.HasAnyCapsules(spawnables.GetSpawnableItemNames(ItemType::Food)));
}

TEST(ClawContent, EveryLevelHasLooseEggsAndNamesOnlyItemsOfItsArea) {
    for (const HubAreaType area : ValuesOf<HubAreaType>()) {
        const SpawnablesData spawnables = ClawResourcesLoader::LoadSpawnablesData(area);
        for (const LevelVariation variation : ValuesOf<LevelVariation>()) {
            const LevelData level = ClawResourcesLoader::LoadLevelData(area, variation);
            bool hasEggGroup = false;
            for (const auto* groups : {&level.spawnData, &level.bubbleSpawnData}) {
                for (const ItemsSpawnData& group : *groups) {
                    // Only a group of the main list that lays at least one item can qualify, so
                    // eggs in bubbles never satisfy the check.
                    bool isAllEggs = groups == &level.spawnData && group.count > 0;
                    for (const SpawnableItemData& choice : group.itemsData) {
                        const ItemTemplate* item = spawnables.SpawnableItems().Find(choice.name);
                        // Has to stop the test, because the item is dereferenced just below.
                        ASSERT_TRUE(item) << NameOf(area) << " lacks " << choice.name;
                        EXPECT_EQ(choice.item.key, choice.name);
                        EXPECT_EQ(choice.item.sprite, item->sprite) << choice.name;
                        // One other choice disqualifies the group, since the draw could then yield
                        // no egg.
                        isAllEggs &= choice.item.type == ItemType::Egg;
                    }
                    hasEggGroup |= isAllEggs;
                }
            }
            EXPECT_TRUE(hasEggGroup) << NameOf(area);
        }
    }
}

} // namespace
} // namespace lumbrook::claw
