/*
 * Drives the hub's world by touch, from panning and hatching to feeding and toys, and compares the
 * scene with the saved data. Most tests fill the save, call Enter with the characters to bring in,
 * and then fix the camera and the characters with LookAt, LineUp or Place, because touches are
 * aimed at screen positions that depend on both. Where a touch cannot produce a situation, a test
 * raises the game's events or calls a manager directly. FirstVisit does without the fixture and
 * walks in from the intro with its own driver.
 */
#include "engine/core/screen.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/hub/ui/hint.hpp"
#include "game/hub/ui/ui_manager.hpp"
#include "game/hub/world/decorations/decoration.hpp"
#include "game/hub/world/food/feeding_station.hpp"
#include "game/hub/world/food/food_item.hpp"
#include "game/hub/world/food/seat_spot.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/house_controller.hpp"
#include "game/hub/world/input/handlers/touchable_char_handler.hpp"
#include "game/hub/world/input/input_manager.hpp"
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"
#include "game/hub/world/root/area_balance.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/play/hub/gameplay_events.hpp"
#include "tests/play/hub/pombles_fixture.hpp"
#include "tools/drive/scene_query.hpp"

namespace lumbrook::hub {
namespace {

using namespace engine;
using enum PombleType;

// Keeps the order in which the events were reported, so comparing the whole list also catches
// extra or misplaced reports. The result is empty if the category never occurred.
std::vector<std::string> ReportedActions(std::string_view category) {
    std::vector<std::string> actions;
    for (const Json& event : test::GameplayEvents()) {
        if (event["ep"]["c"].AsString() == category) {
            actions.push_back(event["ep"]["a"].AsString());
        }
    }
    return actions;
}

class HubWorld : public PomblesFixture {
protected:
    HubWorld() { _app.Step(2); }

    static float CameraX() { return The<CameraMove>().GetNode().Position().x; }
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }
    static bool IsOpen(UIElement popup) { return The<UIManager>().PopupsManager().IsPopupOpened(popup); }
    // Whole units and the progress towards the next one are stored apart. Adding them, as in 1 and
    // 0.25 making 1.25, lets a test measure a meal worth only part of a unit.
    static float Energy() {
        return static_cast<float>(Saved().AccumulatedEnergy()) + Saved().AccumulatedEnergyProgress();
    }
    static HubDataManagerBase& Saved() { return lumbrook::HubData(); }

    void LookAt(float x) {
        // The camera takes an offset and not a position: going from 3 to 0 passes -3. Whether the
        // camera got there is not checked, so tests place characters relative to CameraX
        // afterwards.
        The<CameraMove>().TryUpdateCameraPos(x - CameraX());
        _app.Step();
    }

    /// Far enough apart for each to count as a click.
    void Tap(const TouchableObjectBase& object) {
        _app.Tap(OnScreen(object.GetCenterPosition()));
        _app.Wait(0.3F);
    }

    /// Holds the character with its feet at a place on the ground.
    void CarryTo(CharControllerBase& character, Vec3 place) {
        // The finger is still down when this returns, so the caller must lift it. The place is
        // converted to a screen point once, before the move, and does not follow a camera that
        // scrolls meanwhile.
        _app.Down(character.GetNode());
        _app.Move(OnScreen(place), 0.5F);
    }
};

TEST(FirstVisit, TheGiftHatchesIntoTwoBlobsThatMerge) {
    drive::Driver app;
    app.Until("Intro");
    app.Wait(1);
    app.Tap("PlayButton");
    app.Until("Home");
    app.Until("Hint");
    // The default of -1 tells a save with no area in it from area 0.
    EXPECT_EQ(quillora::SavedData::GetInt("LastSavedArea", -1), 0);

    const auto hatchOne = [&] {
        // The count is read on each call, so the same steps check the first hatch, from 0 to 1,
        // and the second, from 1 to 2.
        const int blobs = CharsData().BlobCount(PinkyHeart);
        for (int tap = 0; tap < 3; ++tap) {
            app.Wait(1);
            app.Tap("Capsule");
        }
        EXPECT_EQ(CharsData().BlobCount(PinkyHeart), blobs + 1);
        // Long enough for the card of a new kind to come and go.
        app.Wait(6);
    };
    hatchOne();
    // The text is compared whole: the hatch must already be written to the save, and the kinds not
    // yet met must be there with zero.
    EXPECT_EQ(quillora::SavedData::GetJSON("Area_Home_Blobs"),
              R"({"PinkyHeart":1,"Clover":0,"Bubbles":0,"Scientist":0,"Spark":0})");
    hatchOne();

    app.Until("Hint");
    app.Wait(1);
    const PombleList blobs = Scenes::Root().GetInChildren<PomblesManager>()->Pombles();
    app.Drag(blobs.at(0)->GetNode(), Vec2(Camera::Main()->WorldToScreen(blobs.at(1)->Position())), 0.5F);
    app.Wait(1);
    EXPECT_EQ(CharsData().AdultCount(PinkyHeart), 1);
    // Two blobs hatched but only one hatch is listed, because the second was of a kind already
    // unlocked.
    EXPECT_EQ(ReportedActions("Unlock character"),
              (std::vector<std::string>{"PinkyHeart Blob Hatch", "PinkyHeart Adult Merge"}));
}

TEST_F(HubWorld, DraggingTheGroundPansToTheEndOfTheWorldAndIsNoTap) {
    Enter({});
    const Vec2 house = OnScreen(The<HouseController>().GetCenterPosition());
    // The drag begins on the house itself, so it would open the inventory if it were taken for a
    // tap. Moving the finger to the left moves the camera to the right.
    _app.Drag(house, house - Vec2(300, 0), 0.3F);
    EXPECT_GT(CameraX(), 1);
    EXPECT_FALSE(IsOpen(UIElement::InventoryPopup));
    for (int swipe = 0; swipe < 3; ++swipe) {
        _app.Drag(Vec2(1400, 260), Vec2(500, 260), 0.4F);
    }
    // It is the right edge of the view, not its centre, that must stop at the end of the world.
    // The swipes before this go on until the camera can move no further.
    EXPECT_NEAR(Camera::Main()->ViewportToWorld({1, 0, 12.7F}).x, 24, 0.001F);

    LookAt(0);
    _app.Wait(0.3F);
    // The same house opens the inventory when it is only tapped, which shows that the drag was the
    // reason it stayed closed before.
    Tap(The<HouseController>());
    EXPECT_TRUE(IsOpen(UIElement::InventoryPopup));
}

TEST_F(HubWorld, ACharacterHeldAtTheEdgeScrollsAndOneDroppedOnTheHouseOpensTheInventory) {
    Enter({{Clover, 0, 1}});
    CharControllerBase& character = *Live().front();
    LineUp({&character});
    _app.Down(character.GetNode());
    _app.Move(Vec2(Screen::Size().x * 0.95F, 330), 0.4F);
    const float before = CameraX();
    // The finger rests during this half second, so the scrolling comes from holding the character
    // near the edge and not from moving it.
    _app.Wait(0.5F);
    EXPECT_GT(CameraX(), before + 4);
    EXPECT_GT(character.Position().x, CameraX());

    // The character is still held. Moving the camera back brings the house into view again, so the
    // same touch can end on it.
    LookAt(0);
    _app.Move(OnScreen(The<HouseController>().GetCenterPosition()), 0.4F);
    _app.Up();
    _app.Step();
    EXPECT_TRUE(IsOpen(UIElement::InventoryPopup));
}

TEST_F(HubWorld, InputTurnedOffByADropOrMidDragEndsTheDragOnceAndResolvesItsDrop) {
    Enter({{Clover, 0, 1}});
    CharControllerBase& character = *Live().front();
    InputManager& input = The<InputManager>();
    const Vec3 house = The<HouseController>().GetCenterPosition();
    int ends = 0;
    int drops = 0;
    // Declared after the counters that its handlers capture by reference, so it is destroyed
    // before them.
    Lifetime counting;
    input.CharDragModule().CharDragEnded.Subscribe(counting, [&](CharControllerBase&) { ++ends; });
    input.CharDragModule().HouseInteractionBegun.Subscribe(counting, [&] {
        ++drops;
        // Input is switched off from inside the drop, while the drag is still being resolved. The
        // drag must still end, and only once.
        input.ToggleInput(false);
    });

    // The first pass lets the drop's own handler switch the input off. The second does so before
    // the finger is lifted, so the drop is resolved then and the later release must not repeat it.
    // Each pass expects one end and one drop.
    for (const bool isCutShort : {false, true}) {
        SCOPED_TRACE(isCutShort ? "mid-drag" : "by the drop");
        ends = drops = 0;
        The<UIManager>().PopupsManager().CloseAllPopups();
        _app.Wait(0.5F);
        // The previous pass leaves the input disabled, so it must be turned on again before the
        // next drag can start.
        input.ToggleInput(true);
        LookAt(0);
        LineUp({&character});
        CarryTo(character, house);
        // Switching on again leaves a running drag to finish.
        input.ToggleInput(true);
        ASSERT_EQ(input.State(), InputState::DragChar);
        if (isCutShort) {
            input.ToggleInput(false);
        }
        _app.Up();
        _app.Step(2);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(drops, 1);
        EXPECT_EQ(input.State(), InputState::Disabled);
        EXPECT_NE(character.CurrentState(), CharState::Drag);
        // No handler can take the input out of its disabled state.
        input.CharHandler().StateChanged.Raise(InputState::DragCamera, false);
        EXPECT_EQ(input.State(), InputState::Disabled);
    }
}

TEST_F(HubWorld, OnlyTapsThatAreApartHatchACapsuleAndARunningOneOffersASkip) {
    // The last argument is the time left: the capsule with 0 can be opened at once, while the one
    // with 600 is still running.
    Saved().AddCapsuleToInventory(PinkyHeart, 0);
    Saved().AddCapsuleToInventory(PinkyHeart, 600);
    PlayerData().SetCoins(500);
    Enter({{PinkyHeart, 1}});
    LineUp({});
    const CapsuleController& ready = *The<HouseController>().CapsuleSpots()[0]->Capsule();
    // This bare tap has no pause after it, so the tap on the next line comes too soon to count.
    // Two touches raise the stage by one.
    _app.Tap(OnScreen(ready.GetCenterPosition()));
    Tap(ready);
    EXPECT_EQ(ready.Stage(), 1);
    // If a tap stops raising the stage, the failed expectation inside ends the loop, which would
    // otherwise never finish.
    while (ready.CanIncreaseStage() && !HasFailure()) {
        const int stage = ready.Stage();
        Tap(ready);
        EXPECT_EQ(ready.Stage(), stage + 1);
    }
    // The character brought in by Enter is an adult, so the hatched blob is the only one counted.
    EXPECT_EQ(CharsData().BlobCount(PinkyHeart), 1);
    EXPECT_EQ(CharsData().CapsuleSpots()[0].CapsuleSpotState(), CapsuleSpotState::Empty);
    const CharControllerBase& blob = *Live(PinkyHeart, CharType::Blob).at(0);
    // The blob may start on a cell that cannot be walked on and has five seconds to leave it. The
    // call needs somewhere to write the cell, though the test does not use it.
    EXPECT_TRUE(_app.WaitUntil(
        [&] {
            Vec2i cell;
            return !blob.IsCurrentCellNonWalkable(cell);
        },
        5));

    LineUp({});
    Tap(*The<HouseController>().CapsuleSpots()[1]->Capsule());
    EXPECT_TRUE(IsOpen(UIElement::SkipTimePopup));
    // Raising the event stands for a reward earned in the popup; the 90 seconds must reach the
    // save of this very spot.
    The<UIManager>().SkipTimePopupRewardObtained.Raise(90);
    EXPECT_EQ(CharsData().CapsuleSpots()[1].SkippedSeconds(), 90);
}

TEST_F(HubWorld, ACapsuleWhoseTimerHasNotStartedTakesHatchTaps) {
    Enter({});
    HouseController& house = The<HouseController>();
    // A spot is reserved first and the capsule is then added under its id. The result is
    // dereferenced directly, so a free spot must exist, as it does in an empty hub.
    const int spotId = house.TryReserveCapsuleSpot()->spotId;
    ASSERT_TRUE(house.TryAddLockedCapsule(PinkyHeart, spotId, RewardContainerType::ClawGift));
    CapsuleController& capsule = *house.CapsuleSpots()[spotId]->Capsule();
    ASSERT_FALSE(capsule.Timer().IsActive());
    for (int tap = 0; tap < 10 && !capsule.IsCapsuleBeingOpened(); ++tap) {
        // The event is raised directly, so the spacing that real taps need plays no part. Ten
        // rounds are the limit if the capsule never opens.
        The<InputManager>().CharHandler().CapsuleTouchStarted.Raise(capsule);
    }
    EXPECT_TRUE(capsule.IsCapsuleBeingOpened());
    EXPECT_FALSE(IsOpen(UIElement::SkipTimePopup));
    EXPECT_EQ(CharsData().BlobCount(PinkyHeart), 1);
}

TEST_F(HubWorld, ALockedSpotIsBoughtWithATapOrElseOffersMaterials) {
    const int price = BalanceOf(HubAreaType::Home).spots[2].price;
    // Exactly one purchase can be paid for: the third spot leaves 0 materials, so the tap on the
    // next one must lead to the offer.
    PlayerData().SetMaterials(price);
    PlayerData().SetCoins(500);
    Enter({});
    const std::vector<CapsuleSpot*>& spots = The<HouseController>().CapsuleSpots();
    Tap(*spots[2]);
    EXPECT_EQ(PlayerData().Materials(), 0);
    EXPECT_EQ(CharsData().CapsuleSpots()[2].CapsuleSpotState(), CapsuleSpotState::Empty);
    EXPECT_EQ(ReportedActions("Upgrade house"), std::vector<std::string>{"Home Slots 3"});
    Tap(*spots[3]);
    EXPECT_TRUE(spots[3]->IsLocked());
    EXPECT_TRUE(IsOpen(UIElement::MaterialAdPopup));
}

TEST_F(HubWorld, FoodIsDraggedOrEatenOnASeatUntilTheBlindsClose) {
    Saved().AddFoodToInventory(FoodTypes::Apple, 1);
    Saved().AddFoodToInventory(FoodTypes::Donut, 1);
    Enter({{Clover, 1}});
    const FeedingStation& station = The<FeedingStation>();
    CharControllerBase& eater = *Live().front();
    LookAt(station.GetNode().Position().x);
    Place(eater, CameraX() + 3);
    EXPECT_TRUE(station.IsOpened());

    const FoodItem& first = *station.FoodItems()[0];
    const auto& rates = BalanceOf(HubAreaType::Home).energy.standard.ChargeRatesByFood();
    // The rate is looked up by the type of whichever food comes first and copied before it is
    // eaten. The final check adds both rates, so it does not depend on the order either.
    const float firstMeal = rates.at(first.Type());
    _app.Drag(OnScreen(first.GetCenterPosition()), OnScreen(eater.GetCenterPosition()), 0.3F);
    _app.Step();
    EXPECT_TRUE(eater.IsEating());
    // The food leaves the inventory when the meal begins, not when it ends.
    EXPECT_EQ(Saved().GetInventoryFoods().size(), 1U);
    ASSERT_TRUE(_app.WaitUntil([&] { return !eater.IsEating(); }));
    EXPECT_NEAR(Energy(), firstMeal, 0.001F);

    // The character is released a little to the side of the seat, so the drop must count when it
    // is near and not only when exact.
    CarryTo(eater, station.Seats()[0]->GetNode().Position() + Vec3(1.5F, 0, 1));
    _app.Up();
    _app.Step();
    EXPECT_TRUE(eater.IsPlacedInOccupiableObject());
    EXPECT_TRUE(Saved().GetInventoryFoods().empty());
    EXPECT_TRUE(station.IsOpened());
    ASSERT_TRUE(_app.WaitUntil([&] { return !eater.IsPlacedInOccupiableObject(); }));
    _app.Wait(0.5F);
    // With no food left and the seat free again, the station closes and its seats disappear from
    // the scene.
    EXPECT_FALSE(station.IsOpened() || drive::FindNode("Seat"));
    EXPECT_NEAR(Energy(), rates.at(FoodTypes::Apple) + rates.at(FoodTypes::Donut), 0.001F);
}

TEST_F(HubWorld, FoodLightsUpAndHoldsWhomItIsOverUntilItLeavesOrIsEaten) {
    Saved().AddFoodToInventory(FoodTypes::Apple, 1);
    Enter({{Clover, 1}});
    const FoodItem& food = *The<FeedingStation>().FoodItems()[0];
    CharControllerBase& eater = *Live().front();
    LookAt(food.GetNode().Position().x);
    Place(eater, CameraX() + 3);
    const auto isLit = [&eater] { return eater.Animator().SpineRenderer().OverlayColor().a > 0; };
    const auto holdFoodAt = [this](Vec3 point) {
        _app.Move(OnScreen(point), 0.1F);
        _app.Wait(1);
    };

    // The counter's position is kept before the food is picked up, because the food's own position
    // changes as it is carried.
    const Vec3 counter = food.GetCenterPosition();
    _app.Down(OnScreen(counter));
    holdFoodAt(eater.GetCenterPosition());
    EXPECT_TRUE(isLit() && eater.IsMovementPaused());
    holdFoodAt(counter);
    EXPECT_FALSE(isLit() || eater.IsMovementPaused());

    // Once released, the character may have walked away, so it is put back in its place before the
    // food returns to it.
    Place(eater, CameraX() + 3);
    holdFoodAt(eater.GetCenterPosition());
    _app.Up();
    _app.Step();
    ASSERT_TRUE(eater.IsEating());
    ASSERT_TRUE(_app.WaitUntil([&] { return !eater.IsEating(); }));
    EXPECT_FALSE(isLit() || eater.IsMovementPaused());
}

TEST_F(HubWorld, FoodIsNotFedToOneWhoSatDownWhileItWasHeldOver) {
    Saved().AddFoodToInventory(FoodTypes::Apple, 1);
    Saved().UnlockToy(ToyType::Cactus);
    Enter({{Clover, 1}});
    const FoodItem& food = *The<FeedingStation>().FoodItems()[0];
    CharControllerBase& eater = *Live().front();
    ToyBase& toy = The<ToyBase>();
    LookAt(food.GetNode().Position().x);
    Place(eater, CameraX() + 3);
    _app.Down(OnScreen(food.GetCenterPosition()));
    _app.Move(OnScreen(eater.GetCenterPosition()), 0.1F);
    _app.Wait(1);
    // The only finger is busy holding the food, so the toy is started by a direct call. The drop
    // must then feed no one, leave no light on the character and keep the apple in the inventory.
    The<ToysManager>().BeginToyInteraction(eater, toy);
    _app.Up();
    _app.Wait(1);
    EXPECT_TRUE(eater.IsPlacedInOccupiableObject() && toy.IsOccupiedByChar(eater));
    EXPECT_FALSE(eater.IsEating());
    EXPECT_EQ(eater.Animator().SpineRenderer().OverlayColor().a, 0);
    EXPECT_EQ(Saved().GetInventoryFoods().at(0).get().TotalAmount(), 1);
}

TEST_F(HubWorld, SeatsTakenOnReturningFromTheClawGameReadAsTaken) {
    Saved().AddFoodToInventory(FoodTypes::Apple, 9);
    // The flag must be set before Enter, as the seats are filled on the way into the hub.
    TempDataManager::Instance().ReturnedFromClawGame = true;
    Enter({{Clover, 3}});
    FeedingStation& station = The<FeedingStation>();
    for (const SeatSpot* seat : station.Seats()) {
        EXPECT_TRUE(seat->IsOccupied() && !seat->IsInteractableColliderEnabled());
    }
    // There are more characters than seats, so someone is left standing; without that the search
    // would give the end iterator.
    CharControllerBase& latecomer = **std::ranges::find_if_not(Live(), &CharControllerBase::IsPlacedInOccupiableObject);
    station.OccupyStation(latecomer);
    EXPECT_TRUE(latecomer.IsEating());
    // Nine apples become six, so three were eaten: one by the latecomer and two by those who were
    // already seated.
    EXPECT_EQ(Saved().GetInventoryFoods().at(0).get().TotalAmount(), 6);
}

TEST_F(HubWorld, ADropOnAToyThatFilledUpMeanwhileIsADropOnNothing) {
    Saved().UnlockToy(ToyType::Cactus);
    Enter({{Clover, 0, 2}, {PinkyHeart, 1}});
    ToyBase& toy = The<ToyBase>();
    CharControllerBase& dragged = *Live(PinkyHeart, CharType::Adult).front();
    LookAt(2);
    LineUp({&dragged});
    CarryTo(dragged, toy.GetNode().Position());
    // The blob takes the toy while the adult is held over it. When the finger is lifted the toy
    // has no room, so one occupant remains and the adult is left free.
    The<ToysManager>().BeginToyInteraction(*Live(Clover, CharType::Blob).front(), toy);
    _app.Up();
    _app.Wait(1);
    EXPECT_FALSE(dragged.IsPlacedInOccupiableObject());
    EXPECT_EQ(toy.GetOccupiedEntryCount(), 1);
}

TEST_F(HubWorld, TheToyHintWorksInAnAreaWithNoCharacters) {
    Saved().UnlockToy(ToyType::Cactus);
    Enter({});
    // Raises only the news that the popup was closed, without opening it. The hint must find the
    // toy and centre the camera on it even with no characters to consider.
    The<UIManager>().PopupClosedByUser.Raise(UIElement::EnergyAdPopup);
    _app.Wait(1);
    EXPECT_TRUE(The<Hint>().IsTargetOfType<ToyBase>());
    EXPECT_FLOAT_EQ(CameraX(), The<ToyBase>().GetNode().Position().x);
}

TEST_F(HubWorld, EachKindRaisedToAnAdultBringsItsDecoration) {
    // PinkyHeart and Clover have an adult each, while Bubbles has only a blob. That is why two
    // decorations are expected and the third must be absent.
    Enter({{PinkyHeart, 1}, {Clover, 1}, {Bubbles, 0, 1}});
    EXPECT_TRUE(drive::FindNode("Decorations/HomeFlags") && drive::FindNode("Decorations/HomeBalloon"));
    EXPECT_FALSE(drive::FindNode("Decorations/HomeBall"));
    // Decorations may still be growing into view at first; after a second each must have reached
    // its full scale of exactly 1.
    _app.Wait(1);
    for (const Decoration* decoration : Scenes::Root().GetAllInChildren<Decoration>()) {
        EXPECT_EQ(decoration->GetAnimatorOfType<DecorationAnimatorBase>()->AnimatableTransform().LocalScale(), Vec3(1));
    }
}

} // namespace
} // namespace lumbrook::hub
