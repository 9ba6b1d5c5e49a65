/*
 * Plays through the life of the house: capsules are reserved, timed, hatched and replaced from the
 * inventory, and new spots are bought and built by the claw. The HubHouse fixture resets the saved
 * data and the clock, and Enter builds the scene from whatever is saved, so calling it twice
 * stands for a restart. Time has two controls: Skip moves the calendar clock that the capsule
 * timers read, while Run steps frames for animations and the claw. Tests that need both have to
 * call both.
 */
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/hub/ui/bars/i_hub_bars_manager.hpp"
#include "game/hub/world/beach/beach_house_controller.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/house/capsule_spine_animator.hpp"
#include "game/hub/world/house/capsule_spot.hpp"
#include "game/hub/world/house/house_layout.hpp"
#include "game/hub/world/props/claw_controller.hpp"
#include "game/hub/world/props/props_layout.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "game/hub/world/stage/stage_layout.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

using namespace engine;
using enum CapsuleSpotState;

// The one kind described in the fixture's character data, so capsules in these tests must use it.
constexpr PombleType KIND = PombleType::Clover;
constexpr int THIRD_SPOT_PRICE = 7;

/// Keeps what the house asked the bars to show.
class RecordingBars final : public IHubBarsManager {
public:
    float VisibleBarPositionY() const override { return 0; }
    void Toggle(bool /*isEnabled*/) override {}
    void UpdateAndShowBar(BarTypes /*type*/, int /*currency*/, bool /*isAnimated*/) override {}
    void HideBar(BarTypes /*type*/) override {}
    void PlayCoinsShortageAnimation() override {}
    void PlayMaterialsShortageAnimation() override { ++shortages; }
    Routine GetMaterialsSpawnSubroutine(int /*materialsToAdd*/, Seconds /*timeBetweenSteps*/, Vec3 /*spawnPos*/,
                                        StepNotice /*onStep*/) override {
        // Ends at once without calling onStep, so nothing waits for coins or materials to fly.
        co_return;
    }
    Routine GetCoinsSpawnSubroutine(int /*coinsToAdd*/, Seconds /*timeBetweenSteps*/, Vec3 /*spawnPos*/,
                                    StepNotice /*onStep*/) override {
        co_return;
    }
    void PlayCurrencySpendSequence(int removedPrice, Vec3 /*fxTargetPos*/) override {
        // The balance is read during the call, which shows whether the price had already been
        // taken by then.
        spent.push_back({removedPrice, PlayerData().Materials()});
    }

    int shortages = 0;
    /// Each price with the balance that it was shown against.
    std::vector<std::pair<int, int>> spent;
};

// The pointers to scene, claw and house are null until Enter, so a test calls it before using the
// helpers that follow them.
class HubHouse : public testing::Test {
protected:
    HubHouse() {
        quillora::SavedData::Init();
        // A fixed start makes the timer texts exact to the second.
        DateTime::SetUtcNow(DateTime::FromCalendar({2026, 1, 1, 12}));
    }

    /// Builds the house anew from what is saved, as entering the area does.
    void Enter(HubAreaType area = HubAreaType::Home) {
        // Claw, house and capsules are built under the old scene, so references to them must be
        // fetched again after a second Enter.
        if (scene) {
            scene->Destroy();
        }
        scene = &test::AddNode();
        auto& effects = scene->AddChild("Effects").Add<HubAreaEffectManager>();
        effects.Init(BuildCamera(*scene, 0).Camera());
        claw = &BuildHubClaw(*scene);
        claw->Init();
        // Two spots are open from the start and three are for sale at 7, 9 and 20.
        house =
            &BuildHouse(*scene, area, *claw, {{.isLocked = false}, {.isLocked = false}, {THIRD_SPOT_PRICE}, {9}, {20}});
        house->Init(kinds, effects, bars, HubSoundsPackData::Get(), nullptr, hatchTimes, nullptr);
        house->InitializeCapsuleSpots();
    }

    void Run(Seconds duration) const {
        // Counts 60 frames to a second, so Run(0.5F) is 30 frames. The house is updated by hand
        // before each one.
        for (int frame = 0; frame < RoundToInt(duration * 60); ++frame) {
            house->UpdateManually();
            test::StepFrames();
        }
    }

    // Moves the clock without running a frame, so work that the house does in its update waits for
    // the next Run. A negative value sets the clock back.
    static void Skip(double seconds) { DateTime::SetUtcNow(DateTime::UtcNow().AddSeconds(seconds)); }
    // The spot must hold a capsule, as the pointer is dereferenced.
    CapsuleController& CapsuleAt(int spotId) const { return *house->CapsuleSpots().at(spotId)->Capsule(); }
    bool Shows(std::string_view part) const { return scene->FindDeep(part)->IsActiveInScene(); }

    static std::vector<int> InventoryTimers() {
        std::vector<int> timers;
        for (const InventoryCapsule& capsule : lumbrook::HubData().InventoryCapsules()) {
            timers.push_back(capsule->Timer());
        }
        return timers;
    }

    const CharactersData kinds = [] {
        // Five taps open a capsule. Its timer lasts 100 seconds from the shop and 600 from a
        // minigame; claw gifts get the 600.
        CharactersData data;
        data.FromJson(*Json::Parse(fmt::format(R"({{"characters": [{{"type": "{}", "capsuleHatchTapCount": 5,
                                                   "timerDurationFromShop": 100, "timerDurationFromMinigame": 600}}]}})",
                                               KIND)));
        return data;
    }();
    // The 30 is how many seconds each further shop capsule of a kind adds to the wait.
    const HatchTimesData hatchTimes{{}, true, 30};
    RecordingBars bars;
    Node* scene = nullptr;
    ClawController* claw = nullptr;
    HouseController* house = nullptr;
};

TEST_F(HubHouse, ATimerCountsOnlyFromItsStartAndSurvivesARestart) {
    Enter();
    ASSERT_TRUE(
        house->TryAddLockedCapsule(KIND, house->TryReserveCapsuleSpot()->spotId, RewardContainerType::ClawGift));
    // Spot 0 now holds a capsule and spot 2 is still locked, so both are refused.
    EXPECT_FALSE(house->TryAddLockedCapsule(KIND, 0, RewardContainerType::ClawGift));
    EXPECT_FALSE(house->TryAddLockedCapsule(KIND, 2, RewardContainerType::ClawGift));
    Timer& timer = CapsuleAt(0).Timer();
    EXPECT_FALSE(timer.IsActive());

    Skip(7.8);
    house->StartCapsuleTimers();
    // The 7.8 seconds before the start are not counted; otherwise this would read 09:52.
    EXPECT_EQ(timer.GetTimerProgress().text, "09:59");
    Skip(99);
    timer.AddSkippedSeconds(300);
    // 599 - 99 - 300 leaves 200 seconds. About 400 of the 600 are gone, which gives the fill of
    // 0.667.
    EXPECT_EQ(timer.GetTimerProgress().text, "03:20");
    EXPECT_NEAR(timer.GetTimerProgress().fill, 0.667F, 0.001F);
    // The argument takes further seconds off the text: 200 - 160 = 40. One second more than is
    // left stops at zero and does not turn negative.
    EXPECT_EQ(timer.GetTimerProgress(160).text, "00:40");
    EXPECT_EQ(timer.GetTimerProgress(201).text, "00:00");

    // 99 + 500 falls just short of 600, so the timer is over at this point only if the 300 skipped
    // seconds were saved as well.
    Skip(500);
    Enter();
    house->StartCapsuleTimers();
    EXPECT_EQ(house->TryGetSpawnedCapsules(), std::vector{&CapsuleAt(0)});
    EXPECT_EQ(CapsuleAt(0).Type(), KIND);
}

TEST_F(HubHouse, AClockSetBackKeepsTheEndWhereItWas) {
    Enter();
    house->TryAddLockedCapsule(KIND, house->TryReserveCapsuleSpot()->spotId, RewardContainerType::ClawGift);
    house->StartCapsuleTimers();
    Timer& timer = CapsuleAt(0).Timer();
    // Copied before the clock is touched, to compare with after the jump back.
    const DateTime end = timer.EndTime();
    Skip(100);
    timer.UpdateTimer(true);
    EXPECT_EQ(timer.GetTimerProgress().text, "08:20");

    // Set back by an hour and a half: the fill stays empty and the end does not move.
    Skip(-5400);
    timer.UpdateTimer(true);
    EXPECT_EQ(timer.EndTime(), end);
    EXPECT_FLOAT_EQ(timer.GetTimerProgress().fill, 0);
    EXPECT_TRUE(timer.IsActive());
    // Undoes the jump and adds the 500 seconds that were left, which lands on the end. The few
    // frames after it let the house notice that the timer is over.
    Skip(5400 + 500);
    Run(0.1F);
    EXPECT_TRUE(timer.HasCompleted());
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(HubHouse, HatchingFreesTheSpotForTheNextCapsuleOfTheInventory) {
    // The two open spots take the first two capsules on entering, so 60 and 70 stay in the
    // inventory and the capsule at spot 0 has no time left to wait.
    for (const int seconds : {0, 50, 60, 70}) {
        lumbrook::HubData().AddCapsuleToInventory(KIND, seconds);
    }
    Enter();
    EXPECT_EQ(InventoryTimers(), (std::vector{60, 70}));
    EXPECT_TRUE(CapsuleAt(1).Timer().IsActive());

    using enum CapsuleAnimations;
    CapsuleController& capsule = CapsuleAt(0);
    // Four taps crack the shell, with Click02 played twice, and the fifth opens it.
    for (const CapsuleAnimations crack : {Click01, Click02, Click02, Click03}) {
        EXPECT_FALSE(house->TryOpenCapsule(capsule));
        EXPECT_TRUE(capsule.Animator().IsAnimationPlayedOnTrack(crack, 0));
    }
    EXPECT_TRUE(house->TryOpenCapsule(capsule));
    // The saved spot is emptied at once, while the hatching is still being shown, so a stop during
    // the animation does not bring the capsule back.
    EXPECT_EQ(CharsData().CapsuleSpots()[0].CapsuleStage(), -1);
    EXPECT_EQ(CharsData().CapsuleSpots()[0].CapsuleSpotState(), Empty);

    Run(3);
    EXPECT_EQ(InventoryTimers(), std::vector{70});
    // The same controller serves the next capsule, the one with 60 seconds: it is visible, can be
    // touched and is already counting.
    EXPECT_TRUE(capsule.GetNode().IsActiveInScene() && capsule.IsInteractableColliderEnabled() &&
                capsule.Timer().IsActive());
    EXPECT_EQ(CharsData().CapsuleSpots()[0].CapsuleStage(), 0);
}

TEST_F(HubHouse, EachShopCapsuleOfAKindWaitsLongerThanTheLast) {
    using enum RewardContainerType;
    Enter();
    for (const RewardContainerType source : {ShopBag, ClawGift, ShopBag, ShopBag}) {
        house->SaveCapsuleInInventory(KIND, source);
    }
    // Shop capsules wait 100, 130 and 160 seconds. The claw gift between them keeps its own 600
    // and does not count as a step.
    EXPECT_EQ(InventoryTimers(), (std::vector{100, 600, 130, 160}));
}

TEST_F(HubHouse, ASpotThatWasReservedWhenTheAppStoppedIsFreeAgain) {
    Enter();
    EXPECT_TRUE(house->TryReserveCapsuleSpot() && house->TryReserveCapsuleSpot());
    // Both open spots are reserved and the other three are locked, so there is none left to give.
    EXPECT_FALSE(house->TryReserveCapsuleSpot());
    Enter();
    EXPECT_FALSE(house->IsAnyCapsuleSpotOccupied());
    EXPECT_TRUE(CharsData().AllCapsulesSpotsAreEmpty());
}

// The water level is set on the rig by the animator, so the animator has to clear it when it is
// removed.
TEST(HubCapsule, InWaterItsFootIsHiddenUntilItsAnimatorGoes) {
    Node& body = test::AddNode();
    body.SetPosition({2, 0.3F, 13});
    auto& rig = body.Add<SkeletonRenderer>("cast/capsule");
    auto& animator = body.Add<CapsuleSpineAnimator>(rig);
    animator.SetInWater(true);
    ASSERT_TRUE(rig.WaterLevel());
    EXPECT_NEAR(*rig.WaterLevel(), 0.46F, 1e-5F);
    animator.SetInWater(false);
    EXPECT_FALSE(rig.WaterLevel());

    animator.SetInWater(true);
    animator.DestroyComponent();
    EXPECT_FALSE(rig.WaterLevel()) << "the rig that stays is no longer clipped";
}

TEST_F(HubHouse, BuyingASpotSendsTheClawOnlyThatOnce) {
    Enter();
    // Remembered before the purchase, because the claw carries this part through the air and must
    // set it down here again.
    const Vec3 site = scene->FindDeep("house_left")->Position();
    // One short of the price: the spot stays locked, no price is shown as spent, and the shortage
    // animation plays once.
    PlayerData().SetMaterials(THIRD_SPOT_PRICE - 1);
    const CapsuleSpotUnlock refused = house->TryUnlockCapsuleSpot(2);
    EXPECT_TRUE(!refused.isUnlocked && refused.state == Locked);
    PlayerData().SetMaterials(THIRD_SPOT_PRICE);
    const CapsuleSpotUnlock bought = house->TryUnlockCapsuleSpot(2);
    EXPECT_TRUE(bought.isUnlocked && bought.state == Empty);
    const CapsuleSpotUnlock again = house->TryUnlockCapsuleSpot(2);
    EXPECT_TRUE(!again.isUnlocked && again.state == Empty) << "an open spot is not sold twice";
    EXPECT_EQ(PlayerData().Materials(), 0);
    EXPECT_EQ(bars.shortages, 1);
    EXPECT_EQ(bars.spent, (std::vector<std::pair<int, int>>{{THIRD_SPOT_PRICE, THIRD_SPOT_PRICE}}))
        << "the spend is shown once, before the price is paid";
    // The bought spot no longer counts, which leaves 9 + 20.
    EXPECT_EQ(house->GetLockedSpotsTotalCost(), 29);

    // The crates are still there after 2 seconds and gone after 2.5, when the wing hangs above the
    // ground. After 4.7 seconds it stands on its site.
    Run(2);
    EXPECT_TRUE(Shows("crates") && !Shows("house_left"));
    Run(0.5F);
    EXPECT_TRUE(!Shows("crates") && Shows("house_left"));
    EXPECT_GT(scene->FindDeep("house_left")->Position().y, 1);
    Run(2.2F);
    EXPECT_EQ(scene->FindDeep("house_left")->Position(), site);

    // On a new visit the bought part stands at once and the claw is not shown.
    Enter();
    EXPECT_EQ(house->HouseStage(), 3);
    EXPECT_TRUE(Shows("house_left") && !Shows("crates") && !Shows("house_right") && !Shows("Claw"));
}

TEST_F(HubHouse, AStageShownAgainLeavesThePartsInTheClawsCareAlone) {
    Enter();
    PlayerData().SetMaterials(THIRD_SPOT_PRICE);
    ASSERT_TRUE(house->TryUnlockCapsuleSpot(2).isUnlocked);
    Run(0.5F);
    // A spot that frees up at the same stage shows the whole house again, but the crates are about to be lifted and
    // the wing is still to come.
    scene->FindDeep("house_chimney")->SetActive(false);
    // The chimney was switched off by hand, so its return below proves that the stage was shown
    // again while the claw was at work.
    ASSERT_TRUE(house->TryReserveCapsuleSpot());
    house->ClearCapsuleSpot(0);
    EXPECT_EQ(house->HouseStage(), 3);
    EXPECT_TRUE(Shows("house_chimney") && Shows("crates") && !Shows("house_left"));
    // Five seconds after the purchase the claw has finished, undisturbed by the stage shown in
    // between.
    Run(4.5F);
    EXPECT_TRUE(!Shows("crates") && Shows("house_left"));
}

TEST_F(HubHouse, TheClawServesRequestsInTurnAndQueuedOnesAtOrderOne) {
    Enter();
    std::string log;
    const auto request = [&](char name) {
        // The letters are copied because the callbacks run long after this lambda has returned;
        // the log is shared by reference and must outlive them.
        const auto note = [&log, name](char step) { return [&log, name, step](Node&) { log += {name, step, ' '}; }; };
        return claw->TryUseClawBase(
            ClawActionInfo(ClawActionType::Place, test::AddNode(), {}, {}, note('S'), note('C'), note('G')), 3);
    };
    // True means the claw starts at once, false that the request waits in the queue.
    EXPECT_TRUE(request('a'));
    EXPECT_FALSE(request('b'));
    Run(1.1F);
    EXPECT_EQ(log, "aS aG ");
    EXPECT_EQ(claw->SortingOrder(), 3);
    Run(1.2F);
    // The second request starts once the first has made its last call. It asked for order 3 like
    // the first, but a queued request is served at 1.
    EXPECT_EQ(log, "aS aG aC bS ");
    EXPECT_EQ(claw->SortingOrder(), 1);
}

TEST_F(HubHouse, TheBeachAnimalsComeBackToDanceAndThePartyOutlastsTheCountdown) {
    Enter(HubAreaType::Beach);
    // Throws if the beach is built with another kind of house, which ends the test here.
    const auto& beach = dynamic_cast<BeachHouseController&>(*house);
    const Node& cat = *scene->FindDeep("Cat");
    const float boothX = cat.Position().x;
    // The moment of the stroll is not fixed, so this waits up to 300 seconds for the cat to be at
    // least one unit from its booth. Without that, the return checked below would prove nothing.
    for (int second = 0; second < 300 && std::abs(cat.Position().x - boothX) < 1; ++second) {
        Run(1);
    }
    ASSERT_GE(std::abs(cat.Position().x - boothX), 1) << "The cat never strolled.";

    house->CelebrationStarted();
    Run(30);
    EXPECT_EQ(beach.DjState(), DJState::Party);
    EXPECT_FLOAT_EQ(cat.Position().x, boothX);
    EXPECT_TRUE(cat.GetInChildren<SkeletonRenderer>()->Tracks().IsPlaying(0, "CatDJParty01"));
    EXPECT_TRUE(scene->FindDeep("Crab")
                    ->GetInChildren<SkeletonRenderer>()
                    ->Tracks()
                    .Current(0)
                    .GetAnimation()
                    ->name.starts_with("Dance"));
    EXPECT_TRUE(scene->FindDeep("DiscoFloor")
                    ->Get<DiscoFloorAnimator>()
                    ->IsAnimationPlayedOnTrack(DiscoFloorAnimations::active02, 0));
    house->CelebrationEnded();
    EXPECT_EQ(beach.DjState(), DJState::Idle);
}

} // namespace
} // namespace lumbrook::hub
