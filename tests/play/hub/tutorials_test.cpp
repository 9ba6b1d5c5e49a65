/*
 * Plays the hub's tutorials in the running app, with taps and drags at the places the hint shows.
 * A test first prepares the save, often cutting the lessons down with LeaveOnlyTutorials, and then
 * calls Play. HandPointsAt waits for the hint in the world to choose its target, the gesture
 * helpers read the hand's position from the live scene, and the outcome is checked both in the
 * saved data and in what is on the screen. The last fixture runs the same machinery at several
 * screen sizes, to measure the hand over the interface.
 */
#include "engine/core/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/screen_space.hpp"
#include "game/hub/toys/base/toy_base.hpp"
#include "game/hub/toys/gift_box.hpp"
#include "game/hub/toys/toys_manager.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "tests/play/hub/gameplay_events.hpp"
#include "tests/play/hub/hub_ui_fixture.hpp"

namespace lumbrook::hub {
namespace {

using namespace engine;
using enum HubTutorials;
using enum PombleType;

class HubTutorialsPlay : public HubUIFixture {
protected:
    // Fixed points in the tests below, such as the press at (900, 500), are pixels of this default
    // size; a derived fixture may pass another.
    explicit HubTutorialsPlay(Vec2i screen = {1280, 720}) : HubUIFixture(screen) {}

    template <class T>
    bool HandPointsAt(Seconds patience = 25) {
        // The answer is settled here, before the pause that follows, so a hint that changes its
        // target during that pause still counts as found.
        const bool points = _app.WaitUntil([] { return The<Hint>().IsTargetOfType<T>(); }, patience);
        // The pause runs after a failure too: a check with a patience of 6 that finds nothing
        // takes about 7.5 seconds of app time.
        _app.Wait(1.5F);
        return points;
    }

    // The result holds only for the moment of the call, since both the hand and the camera can
    // move. This is the hint that lives in the world; the one over the interface is found by its
    // node name, "UIHint".
    static Vec2 Fingertip() { return Camera::Main()->WorldToScreen(The<Hint>().GetNode().Position()); }

    // Asks for the fingertip again before each tap, so the taps follow the hand if it moves on. It
    // gives up without a failure after 200 taps, about 50 seconds, so the caller must check the
    // outcome itself.
    void TapAtHandUntil(const std::function<bool()>& done) {
        for (int tap = 0; tap < 200 && !done(); ++tap) {
            _app.Tap(Fingertip());
            _app.Wait(0.25F);
        }
    }

    /// Watches a whole sweep of the hand, and drags along it.
    void FollowSweep() {
        // Nothing is touched while the path is recorded. The 180 frames must contain the moment
        // when the hand returns to its start, or there is no jump to find.
        std::vector<Vec2> path;
        for (int frame = 0; frame < 180; ++frame) {
            path.push_back(Fingertip());
            _app.Step();
        }
        // The hand glides in small steps and goes back to its start in one leap of over 60 pixels.
        // With x positions 390, 400, 100, 110, the iterator stops at 400, the end of a sweep, and
        // the next sample, 100, is the start of another, so the drag goes from 100 to 400.
        const auto jump = std::ranges::adjacent_find(path, [](Vec2 a, Vec2 b) { return glm::distance(a, b) > 60; });
        // A failed assertion leaves only this helper and the calling test runs on, but it keeps
        // the end iterator from being dereferenced.
        ASSERT_NE(jump, path.end());
        _app.Drag(*(jump + 1), *jump, 0.8F);
        _app.Wait(1.5F);
    }

    void TapAtInterfaceHand() { Press(_app.Until("UIHint")); }

    // The hint over the interface is not part of this test of freedom: the screen can be free
    // while "UIHint" is still shown, and one test below expects exactly that.
    static bool IsScreenFree() {
        return !The<CameraMove>().IsLocked() && !The<Hint>().IsShown() && IsShown("CollectionButton");
    }
};

TEST_F(HubTutorialsPlay, TheHandAloneLeadsFromAFreshSaveToTheClawGame) {
    Play();
    ASSERT_TRUE(HandPointsAt<CapsuleController>());
    EXPECT_TRUE(HubData().IsToyUnlocked(ToyType::Cactus));
    EXPECT_TRUE(IsSaved(AreaUnlock, TutorialExecutionType::HubSpecific));
    EXPECT_FALSE(IsShown("Battery") || IsShown("CollectionButton"));
    TapAtHandUntil([] { return IsSaved(HatchTutorial); });

    // Nothing points at the second starter: it is found as a child finds it.
    EXPECT_FALSE(HandPointsAt<CapsuleController>(6));
    // Taps the capsules themselves, because no hand leads to them. The limit of 200 rounds ends
    // the loop if hatching is stuck, and the assertion after it then reports the missing blob.
    for (int tap = 0; tap < 200 && CharsData().BlobCount(PinkyHeart) < 2; ++tap) {
        for (const CapsuleController* capsule : Scenes::Root().GetAllInChildren<CapsuleController>()) {
            if (capsule->IsActiveAndEnabled()) {
                _app.Tap(Vec2(Camera::Main()->WorldToScreen(capsule->GetCenterPosition())));
            }
        }
        _app.Wait(0.25F);
    }
    ASSERT_EQ(CharsData().BlobCount(PinkyHeart), 2);
    ASSERT_TRUE(HandPointsAt<CharControllerBase>());
    // Nothing but the claw button may lead away from a lesson that has the screen.
    EXPECT_FALSE(IsShown("SubscriptionMenuButton"));
    FollowSweep();
    EXPECT_TRUE(IsSaved(MergeBlobTutorial) && IsScreenFree());
    EXPECT_TRUE(IsShown("SubscriptionMenuButton"));

    // The next lesson has a delay with two bounds: nothing may fade the screen during these 7
    // seconds, yet the fade must come within the 3 that follow.
    _app.Wait(7);
    EXPECT_FALSE(IsShown("TransparentFade"));
    _app.Until("TransparentFade", 3);
    _app.Tap("UIHint");
    EXPECT_TRUE(_app.WaitUntil([] { return IsSaved(ClawButtonTutorial); }));
    _app.Until("ClawMinigame");

    EXPECT_TRUE(test::WasReported("HatchTutorial Home"));
}

TEST_F(HubTutorialsPlay, TheYardStartsWithEnergyAndThenTeachesBuyingASpot) {
    PlayerData().SetCurrentArea(HubAreaType::Yard);
    PlayerData().SetMaterials(10);
    Play();
    // The test gives no energy and adds no capsule, so the 2 units here and the Cloudy capsule in
    // the first spot come from starting in the Yard.
    EXPECT_EQ(HubData().AccumulatedEnergy(), 2);
    EXPECT_TRUE(HubData().IsToyUnlocked(ToyType::Spinner));
    ASSERT_TRUE(HandPointsAt<CapsuleSpot>());
    EXPECT_EQ(CharsData().CapsuleSpots()[0].CapsuleType(), Cloudy);
    EXPECT_EQ(CharsData().CapsuleSpots()[1].CapsuleSpotState(), CapsuleSpotState::Empty);
    Press(Fingertip());
    EXPECT_TRUE(IsSaved(HouseUpgradeTutorial) && IsScreenFree());
}

TEST_F(HubTutorialsPlay, TheAdultLessonEndsEvenIfAnotherAdultWasMadeMeanwhile) {
    LeaveOnlyTutorials({MergeAdultTutorial});
    Give(PinkyHeart, 2);
    Play();
    ASSERT_TRUE(HandPointsAt<CharControllerBase>());
    // This adult appears after the hand has picked its pair and without any gesture. The sweep
    // must still finish the lesson and give the screen back.
    CharsData().AddAdult(Clover);
    FollowSweep();
    EXPECT_TRUE(IsSaved(MergeAdultTutorial) && IsScreenFree());
}

TEST_F(HubTutorialsPlay, AReturningPlayerIsRemindedToHatchAndThenToMerge) {
    LeaveOnlyTutorials({RecurrentHatchTutorial, RecurrentMergeTutorial});
    Give(PinkyHeart, 2);
    CharsData().AddCapsuleAndDontSave(PinkyHeart, 0);
    CharsData().ChangeCapsuleSpotState(0, CapsuleSpotState::Occupied);
    Play();
    ASSERT_TRUE(HandPointsAt<CapsuleController>());
    // The stop condition is the free screen and not IsSaved, because these recurrent lessons leave
    // no record; waiting for one would use up all 200 taps.
    TapAtHandUntil(IsScreenFree);
    // The two characters given at the start are adults, so the blob just hatched is the only one.
    // The merge that follows joins the adults.
    EXPECT_EQ(CharsData().BlobCount(PinkyHeart), 1);

    _app.Load("Home");
    ASSERT_TRUE(HandPointsAt<CharControllerBase>());
    FollowSweep();
    EXPECT_TRUE(IsScreenFree());
    // Both lessons were played through, yet neither is marked as done, so they can come again.
    EXPECT_FALSE(IsSaved(RecurrentHatchTutorial) || IsSaved(RecurrentMergeTutorial));
}

TEST_F(HubTutorialsPlay, TheSleepingClawButtonSkipsTheWaitOfTheToyLesson) {
    LeaveOnlyTutorials({ToyEnergyTutorial});
    HubData().UnlockToy(ToyType::Cactus);
    Give(PinkyHeart, 1, 1);
    Play();
    Press("ClawButton");
    // A patience of a tenth of a second shows that pressing the button brings the hand at once,
    // with no time for the lesson's usual wait.
    ASSERT_TRUE(HandPointsAt<ToyBase>(0.1F));
    TapAtHandUntil([] { return IsSaved(ToyEnergyTutorial); });
    EXPECT_EQ(HubData().AccumulatedEnergy(), 1);
    EXPECT_TRUE(IsScreenFree() && IsShown("UIHint"));
}

TEST_F(HubTutorialsPlay, LessonsThatFindNoTargetStopBlockingTheRest) {
    LeaveOnlyTutorials({ToyEnergyTutorial, GiftUnboxTutorial});
    Give(PinkyHeart, 1);
    PlayerData().SetMaterials(4);
    Play();
    // No toy is unlocked, so the forced toy lesson finds none.
    Press("ClawButton");
    HubData().SetEnergy(5);
    // The reminder of a full battery comes only while no lesson is active.
    EXPECT_TRUE(_app.WaitUntil([] { return IsShown("UIHint"); }, 6));

    _app.Load("Home");
    // The battery reminder stays away for these ten seconds while the 4 materials are held. Once
    // they are taken away it comes within twelve.
    _app.Wait(10);
    EXPECT_FALSE(IsShown("UIHint"));
    PlayerData().SetMaterials(0);
    EXPECT_TRUE(_app.WaitUntil([] { return IsShown("UIHint"); }, 12));
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(HubTutorialsPlay, TheFoodLessonEndsWithAMeal) {
    LeaveOnlyTutorials({FoodTutorial});
    Give(PinkyHeart, 1, 1);
    HubData().AddFoodToInventory(FoodTypes::Apple, 1);
    Play();
    ASSERT_TRUE(HandPointsAt<SeatSpot>());
    FollowSweep();
    EXPECT_TRUE(IsSaved(FoodTutorial) && IsScreenFree());
}

TEST_F(HubTutorialsPlay, TheGiftLessonEndsWithTheToysCard) {
    LeaveOnlyTutorials({GiftUnboxTutorial});
    HubData().UnlockToy(ToyType::Cactus);
    PlayerData().SetMaterials(5);
    Play();
    ASSERT_TRUE(HandPointsAt<GiftBox>());
    Press(Fingertip());
    // The screen is already free before the card of the new toy arrives, so this check has to come
    // before the wait.
    EXPECT_TRUE(IsScreenFree());
    _app.Wait(2.2F);
    EXPECT_EQ(drive::TextOf("UnlockedObjectPopup/Label"), "Trampoline!");
    Press(Vec2(900, 500));
    EXPECT_FALSE(IsShown("UnlockedObjectPopup") || IsShown("TransparentFade"));
}

TEST_F(HubTutorialsPlay, AGiftOpenedBeforeTheHandShowsLeavesTheHandForABoxStillClosed) {
    LeaveOnlyTutorials({GiftUnboxTutorial});
    PlayerData().SetMaterials(20);
    Play();
    // The child opens a box while the lesson still waits for idle hands.
    const GiftBox& box = *The<ToysManager>().Gifts().front();
    // The type is copied before the box is opened; after the press the test uses this copy and no
    // longer touches the box.
    const ToyType toy = box.Type();
    // A tap needs a point on the screen, so the box must be brought into view before its position
    // is converted.
    PanTo(box.GetNode());
    Press(Vec2(Camera::Main()->WorldToScreen(box.GetCenterPosition())));
    ASSERT_TRUE(HubData().IsToyUnlocked(toy));
    _app.Wait(2.2F);
    Press(Vec2(900, 500));
    // The wait goes on, and the hand then shows another box, which the child opens.
    const std::size_t unlocked = HubData().UnlockedToys().size();
    ASSERT_TRUE(HandPointsAt<GiftBox>());
    Press(Fingertip());
    EXPECT_EQ(HubData().UnlockedToys().size(), unlocked + 1);
    EXPECT_TRUE(IsScreenFree());
}

// Here the first box takes all the materials, unlike in the test above, so for a while no box can
// be paid for. The lesson must not end on that account.
TEST_F(HubTutorialsPlay, ABoxPaidForLaterInTheWaitStillGetsTheHand) {
    LeaveOnlyTutorials({GiftUnboxTutorial});
    PlayerData().SetMaterials(20);
    Play();
    const GiftBox& box = *The<ToysManager>().Gifts().front();
    const ToyType toy = box.Type();
    // The child spends everything on a box while the lesson still waits for idle hands.
    PlayerData().SetMaterials(box.Price());
    PanTo(box.GetNode());
    Press(Vec2(Camera::Main()->WorldToScreen(box.GetCenterPosition())));
    ASSERT_TRUE(HubData().IsToyUnlocked(toy));
    _app.Wait(2.2F);
    Press(Vec2(900, 500));
    // The wait goes on; materials come meanwhile, and at its end the hand shows a box still closed.
    PlayerData().SetMaterials(100);
    ASSERT_TRUE(HandPointsAt<GiftBox>());
    const std::size_t unlocked = HubData().UnlockedToys().size();
    Press(Fingertip());
    EXPECT_EQ(HubData().UnlockedToys().size(), unlocked + 1);
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(HubTutorialsPlay, TheShopLessonOpensTheShop) {
    LeaveOnlyTutorials({ShopUnlock});
    Give(PinkyHeart, 1);
    Give(Clover, 0, 1);
    // The coins match the price exactly, which tests the boundary: having just enough must already
    // bring the lesson.
    PlayerData().SetCoins(PriceOf(PinkyHeart));
    Play();
    EXPECT_FALSE(IsShown("ShopButton"));
    ASSERT_TRUE(IsShown("Battery"));
    _app.Until("UIHint");
    // While the hand shows the shop button, the battery is away.
    EXPECT_FALSE(IsShown("Battery"));
    TapAtInterfaceHand();
    EXPECT_TRUE(IsShown("ShopPopup") && IsSaved(ShopUnlock, TutorialExecutionType::HubSpecific));
    Press("Close");
    EXPECT_FALSE(IsShown("TransparentFade"));
    EXPECT_TRUE(IsShown("Battery"));
    EXPECT_EQ(_app.Until("ShopButton").LocalScale(), Vec3(1));
}

TEST_F(HubTutorialsPlay, TheThirdKindBringsTheMapWithoutTakingTheScreen) {
    LeaveOnlyTutorials({MapButtonTutorial});
    Give(PinkyHeart, 1);
    Give(Clover, 1);
    // The third kind is present only as a blob, which is enough to bring the map.
    Give(Bubbles, 0, 1);
    Play();
    _app.Until("UIHint");
    EXPECT_TRUE(PlayerData().IsMapEnabled() && !IsShown("TransparentFade"));
    TapAtInterfaceHand();
    _app.Until("Map");
    EXPECT_TRUE(IsSaved(MapButtonTutorial));
}

TEST_F(HubTutorialsPlay, ACompleteAreaLeavesOnlyTheMapButton) {
    LeaveOnlyTutorials({MapButtonTutorial});
    HubData().SetCoinsShopEnabled(true);
    PlayerData().SetAreaComplete(HubAreaType::Home);
    Play();
    _app.Until("UIHint");
    // The button can be pressed but must open nothing, since the map is the one way on from a
    // completed area.
    Press("CollectionButton");
    EXPECT_FALSE(IsShown("CollectionPopup"));
    TapAtInterfaceHand();
    EXPECT_TRUE(IsSaved(MapButtonTutorial));
}

/// The shapes of screen that the game is made for, from the squarest to the widest.
class HubHandsOnEveryScreen : public HubTutorialsPlay, public testing::WithParamInterface<Vec2i> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already be
    // used to choose the screen size.
    HubHandsOnEveryScreen() : HubTutorialsPlay(GetParam()) {}

    /// The hand over the interface, as it is drawn now.
    static Rect InterfaceHand() {
        // The hint must be on the screen before this is called, as the node is dereferenced
        // without a check; the test waits for "UIHint" first.
        const Node& hand = *drive::FindNode("UIHint/Hand");
        return ui::ScreenRectOf(hand, hand.Get<Renderer>()->LocalBounds().value());
    }

    static void ExpectOnScreen(const Rect& hand) {
        EXPECT_GE(hand.Min().x, 0);
        EXPECT_GE(hand.Min().y, 0);
        EXPECT_LE(hand.Max().x, Screen::Size().x);
        EXPECT_LE(hand.Max().y, Screen::Size().y);
    }
};

TEST_P(HubHandsOnEveryScreen, TheHandsOverTheCornerButtonsAreWhollyOnTheScreen) {
    LeaveOnlyTutorials({MapButtonTutorial});
    Give(PinkyHeart, 1);
    HubData().SetEnergy(5);
    Play();
    // A full battery left alone is a reminder of the claw game, in the lower corner.
    ASSERT_TRUE(_app.WaitUntil([] { return IsShown("UIHint"); }, 8));
    // The hand moves, so one look could miss the moment when it sticks out. Six looks, at frames 0
    // to 50 in steps of ten, cover more of its motion.
    for (int frame = 0; frame < 60; frame += 10) {
        ExpectOnScreen(InterfaceHand());
        _app.Step(10);
    }

    // A completed area moves the hint to the map button, and the scene is loaded again so that the
    // hub starts in that state.
    PlayerData().SetAreaComplete(HubAreaType::Home);
    _app.Load("Home");
    _app.Until("UIHint");
    _app.Wait(1);
    ExpectOnScreen(InterfaceHand());
}

// The width to height ratios are 1.25, about 1.78 and about 2.33. Only the TEST_P case runs once
// for each shape; the base fixture's own tests are not repeated.
INSTANTIATE_TEST_SUITE_P(Shapes, HubHandsOnEveryScreen,
                         testing::Values(Vec2i{1280, 1024}, Vec2i{1280, 720}, Vec2i{2520, 1080}));

} // namespace
} // namespace lumbrook::hub
