/*
 * Plays whole visits to the claw machine in a running app and checks what the player is left with:
 * prizes, energy, coins, the saved pile and the look of the scene. A test usually writes a level
 * file with Lay before Enter loads the scene, because the machine takes its items from that file.
 * From there it repeats BecomesReady, MoveTo and Grab; Grab returns once the prizes are released,
 * so the wait for the popup to go must come before the next touch. Results are read from the
 * shared player, hub and rewards data, or from a second visit. Things laid at x 0 lie under the
 * resting claw and need no MoveTo.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/effector.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/screen_space.hpp"
#include "game/claw/claws/dynamic_difficulty_manager.hpp"
#include "game/claw/hud/power_ups/power_up_button.hpp"
#include "game/claw/hud/power_ups/power_up_panel.hpp"
#include "game/claw/hud/ui_manager.hpp"
#include "game/claw/items/item_bubble.hpp"
#include "game/claw/machine/camera_controller.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/play/claw/claw_fixture.hpp"
#include "tests/support/logs.hpp"
#include "tests/support/reports.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;
using drive::FindNode;
using Names = std::vector<std::string>;

// The raw name on disk, for the helpers that read and write the bytes directly. BinaryFileManager
// is given the same name without the "_BinaryData" ending.
constexpr std::string_view LEVEL_FILE = "ClawSaveableItemsData_Home_BinaryData";
/// Out of the way; it keeps the level from counting as finished.
const std::pair<std::string, float> SPARE_EGG{"Clover", -10};

// Energy() is whole units plus the progress toward the next one, so 5.4 is five units and a part.
// A refused grab leaves 5.4, and an empty one that runs leaves 4.4: the part is untouched.
TEST_F(ClawGame, TheHintShowsTheGrabButtonAndEvenAnEmptyGrabCostsOneUnit) {
    Lay({SPARE_EGG});
    Enter(5.4f);
    _app.Wait(16);
    // Enter has already waited 3 seconds, so about 19 have passed without a touch. The hint has to
    // come within the 2 that follow.
    EXPECT_FALSE(FindNode("Hud/Hint"));
    _app.Until("Hud/Hint", 2);

    _app.Down("MoveRight");
    _app.Wait(0.5f);
    // The driver's own finger stays on MoveRight, so the press on the button is fed to Input
    // directly under another id. The steps between down and up let the app see them in different
    // frames.
    constexpr long SECOND_FINGER = 7;
    const Vec2 grabButton = drive::Target("Grab").Point();
    bool wasGrabPressed = false;
    // Declared after the flag that the handler writes to, so that it is destroyed before it. The
    // flag proves that the press arrived: without it, unchanged energy could also mean that the
    // touch had missed the button.
    const Lifetime watching;
    FindNode("Grab")->Get<BaseUIButton>()->Clicked.Subscribe(watching, [&] { wasGrabPressed = true; });
    Input::FeedDown(SECOND_FINGER, grabButton);
    _app.Step(2);
    Input::FeedUp(SECOND_FINGER, grabButton);
    _app.Step(2);
    EXPECT_TRUE(wasGrabPressed);
    _app.Up();
    EXPECT_FLOAT_EQ(Energy(), 5.4f) << "A moving claw must not grab";
    _app.Wait(1);
    EXPECT_GT(Claw().Position().x, 0.5f);

    // The claw now stands to the right of 0.5 and the only item lies at -10, so the grab is bound
    // to come up empty.
    EXPECT_EQ(Grab(), Names{});
    EXPECT_FLOAT_EQ(Energy(), 4.4f);
    EXPECT_FALSE(FindNode("Hud/Hint"));
    EXPECT_NE(quillora::SavedData::GetString("CompletedClawTutorials").find("[0]"), std::string::npos);
}

// Covers three states of the file: one saved on leaving, one that cannot be read, and one with
// entries that yield no item.
TEST_F(ClawGame, ThePileIsKeptBetweenVisitsAndADamagedFileGivesANewOne) {
    // Copies keys and positions out of the scene, because the items it reads belong to a visit
    // that is over by the time the lists are compared.
    const auto pile = [] {
        std::vector<std::pair<std::string, Vec2>> items;
        for (const ItemBase* item : Items().Items()) {
            items.emplace_back(item->Key(), item->Position());
        }
        return items;
    };
    Enter(3);
    const auto before = pile();
    _app.Tap("HomeButton");
    ASSERT_TRUE(Reaches("Home"));
    // The physics step belongs to Time and not to a scene, so the hub has to find it at its
    // default after a visit.
    EXPECT_EQ(Time::FixedDelta(), Time::DEFAULT_FIXED_DELTA);
    EXPECT_FALSE(test::ReadSavedFile(LEVEL_FILE).empty());

    Enter(3);
    const auto after = pile();
    // The lists are compared index by index below, so the sizes must match first, and the saved
    // order has to survive the reload as well.
    ASSERT_EQ(after.size(), before.size());
    float drift = 0;
    for (std::size_t index = 0; index < after.size(); ++index) {
        EXPECT_EQ(after[index].first, before[index].first);
        drift += glm::distance(after[index].second, before[index].second);
    }
    // The mean is tested and not each item, since a few may roll while the pile settles again: 100
    // items may drift 10 units between them. An empty pile fails too, as 0 / 0 gives a NaN that is
    // not less than 0.1.
    EXPECT_LT(drift / static_cast<float>(after.size()), 0.1f);

    test::WriteSavedFile(LEVEL_FILE, "not a level");
    // Announced before the load that logs it. The unreadable file must cost the player nothing but
    // the old pile: the new one has as many items as the first visit's.
    test::ExpectError("Error while reading data");
    Enter(3);
    EXPECT_EQ(pile().size(), before.size());

    // Of the three entries just the egg turns into an item. The others are dropped without
    // spoiling the rest of the level.
    Lay({{"", 0}, {"Teapot", 2}, SPARE_EGG});
    Enter(3);
    EXPECT_EQ(pile().size(), 1);
}

TEST_F(ClawGame, CoinsAndDiamondsGoIntoTheRewardsBoxAndTheHubDeliversThem) {
    Lay({{"Coin", -6}, {"Coin", -3}, {"Coin", 0}, {"Coin", 3}, {"Coin", 6}, {"Diamond", 9}, SPARE_EGG});
    Enter(9);
    const test::Reports reports;
    for (const float x : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f, 9.0f}) {
        ASSERT_TRUE(BecomesReady());
        MoveTo(x);
        EXPECT_EQ(Grab().size(), 1) << x;
    }
    ASSERT_TRUE(BecomesReady());
    // Read before leaving, because the hub starts to pay out the box once it is showing, and the
    // rise is measured from here.
    const int coins = PlayerData().Coins();
    _app.Tap("HomeButton");
    _app.Until("Home");
    // Five coins at 1 each and a diamond at 2 make 7.
    EXPECT_EQ(RewardsData().ClawRewardsBoxCoins(), 7);
    // Six prizes were won, yet the whole visit is reported as one event.
    EXPECT_EQ(std::ranges::count_if(reports.events,
                                    [](const auto& event) { return event.starts_with("Gameplay|Claw reward"); }),
              1);
    EXPECT_TRUE(_app.WaitUntil([coins] { return PlayerData().Coins() == coins + 7; }));
}

// Each round starts with the basic claw, which pays one unit to catch the power-up's item. The
// claw it brings is then used until it has no turns left, at no further cost.
TEST_F(ClawGame, APowerUpBringsItsClawForFreeGrabsAndThenTheBasicOneReturns) {
    for (const ClawType type :
         {ClawType::BigClaws, ClawType::Magnet, ClawType::RainbowVacuum, ClawType::BalloonShooter}) {
        SCOPED_TRACE(NameOf(type));
        Lay({{ToString(type), 0}, {"Apple", 5}, SPARE_EGG});
        Enter(5);
        // None is in store: its socket shows no count and cannot be pressed, though it lights up for its claw.
        PowerUpButton* const* found = Scenes::Root().GetInChildren<PowerUpPanel>()->PowerUpButtons().Find(type);
        ASSERT_TRUE(found);
        const PowerUpButton& button = **found;
        EXPECT_FALSE(button.BorderRect().IsActiveSelf());
        EXPECT_FALSE(button.Interactable());
        EXPECT_EQ(Grab(), Names{ToString(type)});
        ASSERT_TRUE(BecomesReady());
        ASSERT_EQ(Claw().Type(), type);
        EXPECT_TRUE(button.IsSelected());
        EXPECT_FALSE(button.Interactable());

        MoveTo(5);
        // The magnet pulls and the vacuum sucks only while they grab, and then fall back to their resting force.
        const auto* field = type == ClawType::Magnet          ? Claw().GetNode().GetInChildren<PointEffector>()
                            : type == ClawType::RainbowVacuum ? Claw().GetNode().GetInChildren<AreaEffector>()
                                                              : static_cast<const Effector*>(nullptr);
        // Reads the force at the moment of the call. BigClaws and BalloonShooter have no field
        // here, so theirs counts as 0.
        const auto force = [field] { return field ? field->ForceMagnitude() : 0; };
        float grabbing = 0;
        Color dimmest = colors::CLEAR;
        const Lifetime watching;
        // Samples in the middle of the grab, while the dimmer and the field are at work. By the
        // time Grab returns, the force is expected to be back at rest.
        Claw().OnItemDetected.Subscribe(watching, [&] {
            dimmest = FindNode("Dimmer")->Get<Renderer>()->GetColor();
            grabbing = force();
        });
        EXPECT_EQ(Grab(), type == ClawType::BalloonShooter ? Names{} : Names{"Apple"});
        // The dimmer's tint tells the claws apart: more green than red for the magnet, more red
        // than green for the vacuum. For the other two both comparisons must be false.
        EXPECT_EQ(dimmest.a > 0.5f && dimmest.r < dimmest.g, type == ClawType::Magnet);
        EXPECT_EQ(dimmest.a > 0.5f && dimmest.r > dimmest.g, type == ClawType::RainbowVacuum);
        // At rest each field has the opposite sign of its pull: the magnet rests at 1 and grabs
        // below 0, the vacuum rests at -1 and grabs above 0.
        EXPECT_EQ(force(), type == ClawType::Magnet ? 1 : type == ClawType::RainbowVacuum ? -1 : 0);
        // Toward the claw: the magnet's config force is negative, and the vacuum's beam points up.
        if (type == ClawType::Magnet) {
            EXPECT_LT(grabbing, 0);
        } else if (type == ClawType::RainbowVacuum) {
            EXPECT_GT(grabbing, 0);
        }
        // The number of turns is left open: the loop runs until another claw is current.
        // BecomesReady in the condition also ends it if the machine gets stuck, and the check on
        // the type below then fails.
        while (BecomesReady() && Claw().Type() == type) {
            Grab();
        }
        EXPECT_EQ(Claw().Type(), ClawType::BasicClaw);
        EXPECT_FALSE(button.IsSelected());
        EXPECT_FALSE(button.BorderRect().IsActiveSelf());
        // From 5, just the first grab with the basic claw was charged.
        EXPECT_FLOAT_EQ(Energy(), 4);
    }
}

TEST_F(ClawGame, ATappedBubbleDropsItsItem) {
    // The bubble goes in through the second argument of Lay, so it is in the saved list but not in
    // the saved count, which covers the first argument alone.
    Lay({SPARE_EGG}, {{.key = "Donut", .spawnDelay = 0, .position = {5, 3}, .bubbleSpawnItemsThreshold = 1}});
    Enter(2);
    // Kept from before the tap, since FindNode no longer finds the bubble once it is out of play,
    // while the object itself lives on.
    const engine::Ref<ItemBubble> bubble = FindNode("Bubble")->Get<ItemBubble>();
    _app.Tap("Bubble");
    _app.Wait(2);
    EXPECT_FALSE(FindNode("Bubble"));
    EXPECT_NEAR(FindNode("Items/Donut")->Position().y, -3.75f, 0.1f);
    // Once out of play it takes no more taps.
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->BubbleClicked.HasSubscribers());
}

// The second argument of IsAnyItemOfTypeExists says whether bubbles count. A full bubble answers
// to the type of what it holds, here Food, and to Balloon once it has let go of it.
TEST_F(ClawGame, BubblesCountOnlyWhenAskedForAndAnEmptyOneIsABalloon) {
    Lay({SPARE_EGG}, {{.key = "Donut", .spawnDelay = 0, .position = {5, 3}, .bubbleSpawnItemsThreshold = 1}});
    Enter(2);
    EXPECT_FALSE(Items().IsAnyItemOfTypeExists(ItemType::Food, false));
    EXPECT_TRUE(Items().IsAnyItemOfTypeExists(ItemType::Food, true));
    EXPECT_FALSE(Items().IsAnyItemOfTypeExists(ItemType::Balloon, true));
    _app.Tap("Bubble");
    // Asked right after the tap, while the emptied bubble is still there to be counted; two
    // seconds later it would be gone.
    EXPECT_TRUE(Items().IsAnyItemOfTypeExists(ItemType::Food, false));
    EXPECT_TRUE(Items().IsAnyItemOfTypeExists(ItemType::Balloon, true));
    EXPECT_FALSE(Items().IsAnyItemOfTypeExists(ItemType::Balloon, false));
}

// The coins lie 0.6 apart around the resting claw, close enough for one grab to take both.
TEST_F(ClawGame, TheItemsOfOneGrabShrinkTogetherAndThenHide) {
    Lay({{"Coin", -0.3f}, {"Coin", 0.3f}, SPARE_EGG});
    Enter(2);
    std::vector<Node*> coins;
    // The nodes are noted before the grab, and they can still be read afterwards: a prize that was
    // taken is switched off, not destroyed.
    for (ItemBase* item : Items().Items()) {
        if (item->Key() == "Coin") {
            coins.push_back(&item->GetNode());
        }
    }
    ASSERT_EQ(Grab(), (Names{"Coin", "Coin"}));
    // Grab returns when the prizes are released, which is where the shrinking starts. The smallest
    // size seen in 20 frames is kept, so the test does not hang on the frame in which the low
    // point falls.
    float smallest = 1;
    for (int frame = 0; frame < 20; ++frame) {
        _app.Step();
        EXPECT_EQ(coins[1]->LocalScale(), coins[0]->LocalScale());
        smallest = std::min(smallest, coins[0]->LocalScale().x);
    }
    EXPECT_LT(smallest, 0.5f);
    _app.Wait(1);
    EXPECT_FALSE(coins[0]->IsActiveSelf());
    EXPECT_FALSE(coins[1]->IsActiveSelf());
}

// Taps the button itself in place of calling Grab, which would return only after the moments that
// are checked here.
TEST_F(ClawGame, ThePombleCheersABigCatchFacingTheClawAndSkipsASmallOne) {
    Lay({{"Coin", 0}, {"PinkyHeart", 4}, SPARE_EGG});
    Enter(3);
    ASSERT_TRUE(BecomesReady());
    _app.Tap("Grab");
    _app.Step(2);
    EXPECT_TRUE(FindNode("PopUpPomble")) << "It waits at zero scale";
    _app.Wait(2.1f);
    EXPECT_FALSE(FindNode("PopUpPomble")) << "A coin is not cheered";

    ASSERT_TRUE(BecomesReady());
    MoveTo(4);
    _app.Tap("Grab");
    // Grown, and not yet shrinking.
    _app.Wait(3);
    // The scale below is compared exactly, so the figure must be at full size: too early it is
    // still growing, too late it is shrinking again.
    const Node* pomble = FindNode("PopUpPomble");
    ASSERT_TRUE(pomble);
    const float clawX = Camera::Main()->WorldToScreen(Claw().Position()).x;
    EXPECT_NEAR(ui::ScreenPointOf(*pomble).x, clawX - UIManager::POMBLE_POSITION_OFFSET, 1)
        << "Away from the left side it stands to the claw's left";
    EXPECT_EQ(pomble->LocalScale(), UIManager::FLIPPED_X_SCALE);
}

// Follows one ignored collider through its life: made by the first call, kept when passing through
// is stopped, and gone after the next grab. ToggleCollision returns true just when it makes a new
// entry, and hands that entry out through its last argument.
TEST_F(ClawGame, AClawPassesThroughAnItemUntilTheNextGrabHasBegunOnceTheDelayIsOver) {
    Lay({{"Apple", 0}, SPARE_EGG});
    Enter(3);
    RigidBody& apple = Items().Items().front()->Collider();
    IgnoredCollider* entry = nullptr;
    ASSERT_TRUE(Claw().ToggleCollision(apple, true, entry));
    ASSERT_TRUE(entry);
    entry->delay = 0.5f;
    // The apple is already being passed through, so there is nothing to make: the call returns
    // false and sets the pointer to null, even though the entry from before still exists.
    EXPECT_FALSE(Claw().ToggleCollision(apple, true, entry));
    EXPECT_FALSE(entry);
    EXPECT_FALSE(Claw().ToggleCollision(apple, false, entry));
    EXPECT_TRUE(Claw().IsCollisionIgnored(apple)) << "stopping keeps the entry";
    EXPECT_EQ(Grab(), Names{}) << "a claw that passes through the apple cannot hold it";
    ASSERT_TRUE(BecomesReady());
    EXPECT_FALSE(Claw().IsCollisionIgnored(apple));
    // Aims at where the apple is now and not at 0, as the grab that passed through it may have
    // left it elsewhere.
    MoveTo(apple.GetNode().Position().x);
    EXPECT_EQ(Grab(), Names{"Apple"});
}

// The one test of a normal level without SPARE_EGG: taking the only egg finishes the level, and a
// new pile comes while the player stays.
TEST_F(ClawGame, TheLastEggRefillsTheMachineAndTheLastUnitLeadsHomeWithEveryPrize) {
    Lay({{"Spark", 0}});
    Enter(2);
    EXPECT_EQ(Grab(), Names{"Spark"});
    ASSERT_TRUE(_app.WaitUntil([] { return Items().Items().size() > 100; }));
    EXPECT_EQ(HubData().ClawMinigameRefills(), 1);
    // The prize is still held back. It is paid on the way out, which is why the count is 1 further
    // down.
    EXPECT_EQ(std::ranges::count(RewardsData().ClawRewardsCapsules(), PombleType::Spark), 0);

    // Both conditions are needed: the new pile may hold a power-up, whose turns go on for free
    // after the last unit is spent.
    while (Energy() >= 1 || Claw().RemainingTurns() > 0) {
        ASSERT_TRUE(BecomesReady());
        Grab();
    }
    _app.Until("Home", 7);
    EXPECT_EQ(std::ranges::count(RewardsData().ClawRewardsCapsules(), PombleType::Spark), 1);
    EXPECT_TRUE(_app.WaitUntil([] { return RewardsData().IsClawRewardsBoxEmpty(); }));
}

// Each item is worth 2, and each grab costs 1. The first grab takes 1 to 1 - 1 + 2 = 2, the second
// takes 2 to 2 - 1 + 2 = 3. Paying twice on leaving would show as 5.
TEST_F(ClawGame, EnergyInFlightIsCreditedOnceWhetherItLandsOrThePlayerLeaves) {
    Lay({{"BonusEnergy", 0}, {"BonusEnergy", 5}, SPARE_EGG});
    Enter(1);
    EXPECT_EQ(Grab(), Names{"BonusEnergy"});
    ASSERT_TRUE(BecomesReady());
    EXPECT_FLOAT_EQ(Energy(), 2);

    MoveTo(5);
    EXPECT_EQ(Grab(), Names{"BonusEnergy"});
    // Raised directly, without waiting for the popup to go, so that the player leaves while the
    // energy is still on its way.
    FindNode("HomeButton")->Get<BaseUIButton>()->Clicked.Raise();
    _app.Until("Home");
    EXPECT_FLOAT_EQ(Energy(), 3);
}

TEST_F(ClawGame, OnlyEnergyThatThePopupFliesToTheBatteryIsPaidOnLeaving) {
    // The popup skips a small item, so a small energy item never lands and is never paid.
    for (const auto& [size, paid] : {std::pair(ItemSize::Small, 0.0f), std::pair(ItemSize::Medium, 2.0f)}) {
        Lay({{"BonusEnergy", 5}, SPARE_EGG});
        Enter(3);
        ASSERT_TRUE(BecomesReady());
        const auto energy = std::ranges::find(Items().Items(), ItemType::BonusEnergy, &ItemBase::Type);
        ASSERT_NE(energy, Items().Items().end());
        // Works on a copy of the prize with its size replaced and hands it straight to the popup.
        // No grab takes place and no unit is spent: 3 stays 3 for the small one and becomes 5 for
        // the medium one.
        CollectedItemData caught = (*energy)->AsPrize();
        caught.size = size;
        engine::Scenes::Root().GetInChildren<UIManager>()->ShowItemsPopup(std::span(&caught, 1), false);
        FindNode("HomeButton")->Get<BaseUIButton>()->Clicked.Raise();
        _app.Until("Home");
        EXPECT_FLOAT_EQ(Energy(), 3 + paid) << fmt::format("{}", size);
    }
}

TEST_F(ClawGame, TheShooterCanBeWonWhileItIsInPlay) {
    Lay({{"BalloonShooter", 0}, SPARE_EGG});
    Enter(5);
    Grab();
    ASSERT_TRUE(BecomesReady());
    // More turns than it has balloons, as a second shooter item gives it.
    Claw().SetRemainingTurnsCount(5);
    for (int shot = 0; shot < 5; ++shot) {
        ASSERT_TRUE(BecomesReady());
        ASSERT_EQ(Claw().Type(), ClawType::BalloonShooter);
        Grab();
    }
}

// First lets the machine make a full pile, then saves that same pile with one item swapped for a
// shooter, so that the bursts meet a heap of realistic shape.
TEST_F(ClawGame, TheShooterScattersAFullPile) {
    Enter(5);
    std::vector<SaveableItemData> pile;
    for (const ItemBase* item : Items().Items()) {
        pile.push_back({.key = std::string(item->Key()), .position = {item->Position().x, item->Position().y}});
    }
    const int count = static_cast<int>(pile.size());
    ASSERT_GT(count, 80);
    // Picks the highest item within 1 of the middle. Items farther out are ranked at -100: one at
    // x 0.4 and y 1.2 counts as 1.2, while one at x 3 and y 2 counts as -100 and loses.
    SaveableItemData& top = *std::ranges::max_element(pile, {}, [](const SaveableItemData& item) {
        return std::abs(item.position.x) < 1 ? item.position.y : -100.0f;
    });
    top.key = "BalloonShooter";
    // Leaving saves the current pile to the same file, so the altered level can be written only
    // after the hub has been reached.
    _app.Tap("HomeButton");
    ASSERT_TRUE(Reaches("Home"));
    pile.push_back({.key = SPARE_EGG.first, .position = {SPARE_EGG.second, -3.5f}});
    WriteLevel({pile, count}, HubAreaType::Home);
    Enter(5);
    MoveTo(top.position.x);
    Grab();

    int moved = 0;
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(BecomesReady());
        ASSERT_EQ(Claw().Type(), ClawType::BalloonShooter);
        std::vector<std::pair<const ItemBase*, Vec2>> before;
        for (const ItemBase* item : Items().Items()) {
            before.emplace_back(item, item->Position());
        }
        EXPECT_EQ(Grab(), Names{});
        _app.Wait(3);
        for (const auto& [item, place] : before) {
            // Counted per shot, so an item that is thrown three times adds 3. Items that have left
            // play are skipped, since their change of place says nothing about the burst.
            moved += !item->IsDeactivated() && glm::distance(place, item->Position()) > 0.3f ? 1 : 0;
        }
    }
    // Three bursts, each into the pile near the claw, shift a good part of it.
    EXPECT_GT(moved, 60);
}

TEST_F(ClawGame, LeavingInTheMiddleOfAGrabKeepsTheHeldItemInTheMachine) {
    Lay({{"Spark", 0}, SPARE_EGG});
    Enter(3);
    _app.Tap("Grab");
    _app.Wait(2.2f);
    ASSERT_EQ(Claw().CollectedItems().size(), 1);
    _app.Tap("HomeButton");
    ASSERT_TRUE(Reaches("Home"));
    Enter(3);
    EXPECT_TRUE(FindNode("Items/Spark"));
}

TEST_F(ClawGame, WithNoEnergyAtAllTheHomeButtonLeadsBackToTheHub) {
    // Half a unit buys no turn, so entering logs this error, and it has to be announced
    // beforehand. The visit must still have a way out.
    test::ExpectError("Failed to set BasicClaw instance as current claw controller. BasicClaw has 0 turns left.");
    Enter(0.5f);
    _app.Wait(2);
    EXPECT_TRUE(test::IsShowing("ClawMinigame"));
    _app.Tap("HomeButton");
    EXPECT_TRUE(Reaches("Home"));
}

// Unlike an ordinary claw, the vacuum has won an item as soon as it has swallowed it, so leaving
// mid-grab pays it out.
TEST_F(ClawGame, LeavingInTheMiddleOfAVacuumGrabKeepsWhatItHasSwallowed) {
    Lay({{"RainbowVacuum", 0}, {"Spark", 5}, SPARE_EGG});
    Enter(3);
    Grab();
    ASSERT_TRUE(BecomesReady());
    MoveTo(5);
    _app.Tap("Grab");
    ASSERT_TRUE(_app.WaitUntil([] { return !Claw().CollectedItems().empty(); }, 3));
    _app.Tap("HomeButton");
    _app.Until("Home");
    EXPECT_EQ(std::ranges::count(RewardsData().ClawRewardsCapsules(), PombleType::Spark), 1);
}

// Going to the background in mid-grab must neither lose nor double the egg: it is in the file or
// in the rewards, not in both.
TEST_F(ClawGame, WhatTheVacuumHasSwallowedStaysInTheFileWhenTheGameIsPutAwayMidGrab) {
    // Reads the saved file and not the running scene, since the file is what a restarted game
    // would have. If it cannot be read, value() throws and the test fails there.
    const auto pile = [] {
        Names keys;
        std::optional<ClawSaveableItemsData> level;
        EXPECT_TRUE(BinaryFileManager().TryReadData(level, "ClawSaveableItemsData_Home"));
        std::ranges::transform(level.value().savedItems, std::back_inserter(keys), &SaveableItemData::key);
        return keys;
    };
    Lay({{"RainbowVacuum", 0}, {"Spark", 5}, SPARE_EGG});
    Enter(3);
    Grab();
    ASSERT_TRUE(BecomesReady());
    MoveTo(5);
    _app.Tap("Grab");
    ASSERT_TRUE(_app.WaitUntil([] { return !Claw().CollectedItems().empty(); }, 3));
    _app.Step();
    _app.Pause();
    // A game killed now finds the egg in the machine again.
    EXPECT_EQ(std::ranges::count(pile(), "Spark"), 1);
    EXPECT_EQ(std::ranges::count(RewardsData().ClawRewardsCapsules(), PombleType::Spark), 0);
    _app.Resume();

    // Played on, the grab pays it once, and it leaves the file.
    ASSERT_TRUE(BecomesReady());
    _app.Tap("HomeButton");
    _app.Until("Home");
    EXPECT_EQ(std::ranges::count(RewardsData().ClawRewardsCapsules(), PombleType::Spark), 1);
    EXPECT_EQ(std::ranges::count(pile(), "Spark"), 0);
}

TEST_F(ClawGame, WhatTheVacuumHasSwallowedIsWonWhereverItEndsTheGrab) {
    Lay({{"RainbowVacuum", 0}, {"Spark", 5}, SPARE_EGG});
    Enter(3);
    Grab();
    ASSERT_TRUE(BecomesReady());
    MoveTo(5);
    // Listens by itself in place of calling Grab, because the item has to be moved while the grab
    // is still running.
    std::optional<Names> names;
    const engine::Lifetime listening;
    Claw().OnItemsRelease.Subscribe(listening, [&](std::span<const CollectedItemData> prizes) {
        names.emplace();
        std::ranges::transform(prizes, std::back_inserter(*names), &CollectedItemData::name);
    });
    _app.Tap("Grab");
    ASSERT_TRUE(_app.WaitUntil([] { return !Claw().CollectedItems().empty(); }, 3));
    // It has vanished already: out of the detector's reach it would be lost, neither won nor back in the machine.
    ItemBase& swallowed = *Claw().CollectedItems().front();
    ASSERT_TRUE(swallowed.IsStatic());
    swallowed.GetNode().SetPosition(swallowed.GetNode().Position() + Vec3(0, 6, 0));
    ASSERT_TRUE(_app.WaitUntil([&] { return names.has_value(); }, 5));
    EXPECT_EQ(*names, Names{"Spark"});
}

TEST_F(ClawGame, TheGameGetsEasierAsTheEnergyRunsOut) {
    Lay({SPARE_EGG});
    Enter(3);
    using enum DifficultyTypes;
    // The values sit close to the limits: 4 is already Hard and 3.9 no longer is, and 2.99 has
    // dropped to Easy.
    for (const auto& [energy, difficulty] : {std::pair(4.0f, Hard), std::pair(3.9f, Normal), std::pair(2.99f, Easy)}) {
        HubData().SetEnergy(energy);
        DifficultyTypes chosen{};
        EXPECT_TRUE(DynamicDifficultyManager::TryGetDifficulty(chosen));
        EXPECT_EQ(chosen, difficulty) << energy;
    }
    DynamicDifficultyManager::IsEnabled = false;
    // Starts at Hard to show that the call writes Easy even when it returns false, so a caller
    // that ignores the result still gets a usable value.
    DifficultyTypes chosen = Hard;
    EXPECT_FALSE(DynamicDifficultyManager::TryGetDifficulty(chosen));
    EXPECT_EQ(chosen, Easy);
}

TEST_F(ClawGame, AnOldBeachLevelHasItsKindsRenamedOnlyOnce) {
    // Must come before Lay, which names the level file after the current area.
    PlayerData().SetCurrentArea(HubAreaType::Beach);
    Lay({{"Palmie", -5}, {"Octo", 5}});
    // The second visit shows that a level with the new names is left as it is.
    for (int visit = 0; visit < 2; ++visit) {
        Enter(3, HubAreaType::Beach);
        ASSERT_EQ(Items().Items().size(), 2);
        EXPECT_EQ(Items().Items()[0]->Key(), "Wavie");
        EXPECT_EQ(Items().Items()[1]->Key(), "Midnight");
    }
}

TEST_F(ClawGame, WithoutAdsCoinsBuyMoreEnergyAndClosingTheOfferLeadsHome) {
    TempDataManager::Instance().CanShowClawGameAdPopup = true;
    quillora::AppConfig::settings->rewarded_ads_enabled = false;
    PlayerData().SetCoins(1000);
    Lay({SPARE_EGG});
    Enter(1);
    Grab();
    _app.Until("Pay", 4);
    _app.Wait(1);
    // The price is read from the button, so the test holds for whatever price is configured. stoi
    // needs the text to begin with the number.
    const int price = std::stoi(drive::TextOf("Pay"));
    _app.Tap("Pay");
    ASSERT_TRUE(BecomesReady());
    EXPECT_EQ(PlayerData().Coins(), 1000 - price);
    ASSERT_GE(Energy(), 1);

    // Spends what was bought, so that the offer comes a second time. Closing it must not cost any
    // coins.
    while (Energy() >= 1) {
        ASSERT_TRUE(BecomesReady());
        Grab();
    }
    _app.Until("Pay", 4);
    _app.Wait(1);
    _app.Tap("EnergyAdPopup/Panel/Close");
    EXPECT_TRUE(Reaches("Home"));
    EXPECT_EQ(PlayerData().Coins(), 1000 - price);
}

// Starts the app with empty settings in place of NO_ADS, whose entry makes ads fail to load.
class ClawGameWithAds : public ClawGame {
protected:
    ClawGameWithAds() : ClawGame("{}") {}

    /// Takes the offer at the end of the turns and watches the ad to its end, leaving it open.
    void WatchTheOfferedAd() {
        _app.Until("WatchAd", 4);
        _app.Wait(1);
        _app.Tap("WatchAd");
        // Stops before CloseAd, so that a test can look at the state while the ad still covers the
        // game.
        _app.Until("Done");
    }
};

TEST_F(ClawGameWithAds, AnAdAtTheEndGivesEnergyAndPlayGoesOn) {
    TempDataManager::Instance().CanShowClawGameAdPopup = true;
    Lay({SPARE_EGG});
    Enter(1);
    Grab();
    WatchTheOfferedAd();
    _app.Tap("CloseAd");
    ASSERT_TRUE(BecomesReady());
    const float granted = Energy();
    EXPECT_GE(granted, 1);
    // One turn for each unit granted: the basic claw's turns have to be renewed along with the
    // energy.
    EXPECT_EQ(Claw().RemainingTurns(), granted);

    MoveTo(SPARE_EGG.second);
    EXPECT_EQ(Grab(), Names{SPARE_EGG.first});
    EXPECT_FLOAT_EQ(Energy(), granted - 1);
}

// The coin is paid when the ad sends the game to the background, the apple on leaving. The box
// must hold 1 coin at the end, so leaving pays just what was won since the ad.
TEST_F(ClawGameWithAds, WhatWasWonBeforeTheAdIsPaidWhileItPlaysAndNotAgainOnLeaving) {
    TempDataManager::Instance().CanShowClawGameAdPopup = true;
    Lay({{"Coin", 0}, {"Apple", 4}, SPARE_EGG});
    Enter(1);
    EXPECT_EQ(Grab(), Names{"Coin"});
    _app.Until("WatchAd", 4);
    EXPECT_EQ(RewardsData().ClawRewardsBoxCoins(), 0);
    WatchTheOfferedAd();
    EXPECT_EQ(RewardsData().ClawRewardsBoxCoins(), 1) << "an ad puts the game away for a while";
    _app.Tap("CloseAd");
    ASSERT_TRUE(BecomesReady());

    MoveTo(4);
    EXPECT_EQ(Grab(), Names{"Apple"});
    ASSERT_TRUE(BecomesReady());
    _app.Tap("HomeButton");
    ASSERT_TRUE(_app.WaitUntil([] { return Scenes::CurrentName() == "Home"; }));
    EXPECT_EQ(RewardsData().ClawRewardsBoxCoins(), 1);
    EXPECT_EQ(RewardsData().ClawRewardsFood(), std::vector{FoodTypes::Apple});
}

TEST_F(ClawGameWithAds, AfterAPowerUpRunsOutWithNoEnergyAnAdBringsTheBasicClawAndThePowerUpLeaves) {
    TempDataManager::Instance().CanShowClawGameAdPopup = true;
    Lay({{"BigClaws", 0}, SPARE_EGG});
    Enter(1);
    EXPECT_EQ(Grab(), Names{"BigClaws"});
    ASSERT_TRUE(BecomesReady());
    // Kept as a reference because Claw() gives the basic claw after the ad, and the last check is
    // about this one.
    ClawController& bigClaws = Claw();
    ASSERT_EQ(bigClaws.Type(), ClawType::BigClaws);
    for (int turn = bigClaws.RemainingTurns(); turn > 0; --turn) {
        ASSERT_TRUE(BecomesReady());
        Grab();
    }
    WatchTheOfferedAd();
    _app.Tap("CloseAd");
    ASSERT_TRUE(BecomesReady());
    EXPECT_EQ(Claw().Type(), ClawType::BasicClaw);
    EXPECT_GE(Claw().RemainingTurns(), 1);
    _app.Wait(2);
    EXPECT_FALSE(bigClaws.GetNode().IsActiveInScene()) << "the big claws stay in the machine";
}

TEST_F(ClawGame, TheClawIsDrawnOverTheSceneryAtRestAndThroughAGrab) {
    Lay({{"Coin", 0}, SPARE_EGG});
    Enter(3);
    ASSERT_TRUE(BecomesReady());
    const Node& scenery = *FindNode("Background/Scenery");
    const Node& claw = Claw().GetNode();
    // Every part of the claw, and what it holds, comes after the last of the scenery.
    const auto isOverScenery = [&] {
        std::optional<std::size_t> lastScenery;
        std::optional<std::size_t> firstClaw;
        bool isHeadDrawn = false;
        const std::vector<Renderer*>& order = DrawOrderOf(*Camera::Main());
        for (std::size_t index = 0; index < order.size(); ++index) {
            const Node& node = order[index]->GetNode();
            if (node.IsInside(scenery)) {
                lastScenery = index;
            } else if (node.IsInside(claw)) {
                firstClaw = firstClaw.value_or(index);
                isHeadDrawn = isHeadDrawn || node.Name() == "Head";
            }
        }
        return lastScenery && isHeadDrawn && *firstClaw > *lastScenery;
    };
    EXPECT_TRUE(isOverScenery()) << "at rest";

    // A held coin moves the claw to the items' layer until the grab ends.
    std::optional<std::size_t> prizes;
    const Lifetime listening;
    Claw().OnItemsRelease.Subscribe(listening,
                                    [&](std::span<const CollectedItemData> released) { prizes = released.size(); });
    _app.Tap("Grab");
    int hiddenFrames = 0;
    // The condition doubles as a probe: the order is tested each time WaitUntil asks, so a claw
    // that slips behind the scenery for a moment in the grab is noticed too.
    EXPECT_TRUE(_app.WaitUntil([&] {
        hiddenFrames += isOverScenery() ? 0 : 1;
        return prizes.has_value();
    }));
    EXPECT_EQ(prizes, 1u);
    EXPECT_EQ(hiddenFrames, 0);
    EXPECT_TRUE(BecomesReady());
    EXPECT_TRUE(isOverScenery()) << "after the grab";
}

TEST_F(ClawGame, OnlyTheAreasOwnCabinetExtrasShow) {
    Lay({SPARE_EGG});
    Enter(5, HubAreaType::Yard);
    ASSERT_TRUE(BecomesReady());
    EXPECT_FALSE(FindNode("HomeExtras"));
    EXPECT_FALSE(FindNode("BeachExtras"));
    ASSERT_TRUE(FindNode("YardExtras"));
    EXPECT_EQ(FindNode("YardExtras/Awning")->Get<ui::Image>()->GetSprite().Name(), "claw/cabinet/awning_Yard");
}

/// The shapes of screen that the game is made for, from the squarest to the widest.
class ClawHandOnEveryScreen : public ClawGame, public testing::WithParamInterface<Vec2i> {
protected:
    // GetParam is static in GoogleTest and its value is set before the fixture is made, so it can
    // be used here while the base is still being constructed.
    ClawHandOnEveryScreen() : ClawGame(NO_ADS, GetParam()) {}
};

TEST_P(ClawHandOnEveryScreen, TheHandOverTheGrabButtonIsWhollyOnTheScreen) {
    Lay({SPARE_EGG});
    Enter(5);
    _app.Until("Hud/Hint", 25);
    // The hand moves, so one look is not enough: it is measured six times, ten frames apart.
    for (int frame = 0; frame < 60; frame += 10) {
        const Node& hand = *FindNode("Hud/Hint/Hand");
        const Rect drawn = ui::ScreenRectOf(hand, hand.Get<Renderer>()->LocalBounds().value());
        EXPECT_GE(drawn.Min().x, 0);
        EXPECT_GE(drawn.Min().y, 0);
        EXPECT_LE(drawn.Max().x, Screen::Size().x);
        EXPECT_LE(drawn.Max().y, Screen::Size().y);
        _app.Step(10);
    }
}

// The ratios of width to height are 1.25, about 1.78 and about 2.33.
INSTANTIATE_TEST_SUITE_P(Shapes, ClawHandOnEveryScreen,
                         testing::Values(Vec2i{1280, 1024}, Vec2i{1280, 720}, Vec2i{2520, 1080}));

TEST_F(ClawGame, TheCameraFollowsTheClawIntoAnOuterQuarterAndStopsAtTheWalls) {
    Lay({SPARE_EGG});
    Enter(5);
    ASSERT_TRUE(BecomesReady());
    const CameraController& camera = *Scenes::Root().GetInChildren<CameraController>();
    const auto cameraX = [&camera] { return camera.GetNode().Position().x; };
    const Vec2 bounds = camera.Bounds();
    ASSERT_LT(bounds.x, bounds.y) << "the machine is wider than the view";
    const float resting = cameraX();
    MoveTo(1);
    EXPECT_FLOAT_EQ(cameraX(), resting) << "the middle half of the screen does not move the view";

    // A target far beyond the wall. MoveTo works out the screen position anew for each of its four
    // pulls, so the claw goes on while the view shifts under the finger.
    MoveTo(100);
    EXPECT_FLOAT_EQ(cameraX(), bounds.y);
    MoveTo(-100);
    EXPECT_FLOAT_EQ(cameraX(), bounds.x);
}

TEST_F(ClawGame, TheMotorHumsWhileTheButtonIsHeldAndFadesAwayWhenItIsLetGo) {
    Lay({SPARE_EGG});
    Enter(5);
    ASSERT_TRUE(BecomesReady());
    const ClipList hum = ClawSoundsPackData::Get().Clips(ClawSound::ClawMove);
    // With no clips to look for, loudestHum would give -1 every time and the checks for silence
    // would prove nothing.
    ASSERT_FALSE(hum.empty());
    // The loudest hum that is playing, or below 0 without one.
    const auto loudestHum = [hum] {
        // Starting below 0 keeps silence apart from a source that still plays at volume 0: that
        // one gives 0 and fails the check that the hum has stopped.
        float loudest = -1;
        for (const AudioSource* source : SoundManager::Instance()->GetNode().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && std::ranges::find(hum, source->Clip()) != hum.end()) {
                loudest = std::max(loudest, source->Volume());
            }
        }
        return loudest;
    };
    EXPECT_LT(loudestHum(), 0);

    _app.Down("MoveRight");
    _app.Wait(0.5f);
    EXPECT_GT(loudestHum(), 0);
    _app.Up();
    _app.Wait(1.5f);
    EXPECT_LT(loudestHum(), 0) << "the hum has faded out and stopped";
}

// The finger is already leading the claw when the claw becomes busy. From then on its pull to the
// far right must have no effect, but letting go must still be noticed, or the old touch would hang
// on after the claw is free again.
TEST_F(ClawGame, ABusyClawDoesNotFollowTheFingerButStillComesToRestWhenItIsLetGo) {
    Lay({SPARE_EGG});
    Enter(5);
    ASSERT_TRUE(BecomesReady());
    MoveTo(-2);
    const float held = Claw().Position().x;
    _app.Down(*Claw().GetNode().Find("Handle"));
    _app.Move(Vec2(Camera::Main()->WorldToScreen({held, 0, 0}).x + 20, 600), 0.2f);
    Claw().ToggleItemsCollection(false);
    _app.Move(Vec2(1900, 600), 0.3f);
    _app.Wait(1);
    EXPECT_LT(Claw().Position().x, held + 1.5f);

    _app.Up();
    _app.Wait(1);
    Claw().ToggleItemsCollection(true);
    ASSERT_TRUE(BecomesReady());
    MoveTo(2);
    EXPECT_NEAR(Claw().Position().x, 2, 1) << "the claw takes the finger again";
}

} // namespace
} // namespace lumbrook::claw
