/*
 * Tests how toys seat characters, animate them, charge the battery and are unlocked. Most tests
 * enter an area through EnterWith(), put characters on toys with Seat() and advance with Play(),
 * which keeps them from wandering off, so what changes comes from the toy or the test. Positions
 * are compared in the toy's own space or with nodes found in the scene, not with fixed world
 * coordinates. Where a passing moment matters, a callback samples each frame.
 */
#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/hub/toys/base/energy_meter.hpp"
#include "game/hub/toys/beach/volleyball_court.hpp"
#include "game/hub/toys/home/cactus.hpp"
#include "game/hub/toys/yard/sakura_tree.hpp"
#include "game/hub/world/occupancy/hub_objects_manager.hpp"
#include "game/hub/world/root/area_balance.hpp"
#include "standins/stand_ins.hpp"
#include "tests/play/hub/toys_fixture.hpp"
#include "tools/drive/scene_query.hpp"

namespace lumbrook::hub {
namespace {

using namespace engine;
using enum CharType;

class Toys : public ToysFixture {
protected:
    /// With the pause that the hub wants between two taps.
    void Tap(ToyType toy) {
        Play(0.25F);
        _app.Tap(Vec2(Camera::Main()->WorldToScreen(Toy(toy).GetCenterPosition())));
    }

    static void Leave(CharControllerBase& character) {
        character.SetCurrentIntention(IntentionType::None);
        character.ForceRemoveFromOccupiableObject();
    }

    /// The battery's gains from now on.
    const std::vector<float>& WatchGains() {
        // The list is returned by reference, so a caller's view keeps growing as further ticks
        // arrive.
        The<ToysManager>().EnergyUpdateHandler().BatteryStatusUpdated.Subscribe(
            _watching, [this](float gain) { _gains.push_back(gain); });
        return _gains;
    }

private:
    std::vector<float> _gains;
    // Declared after _gains and therefore destroyed before it, while the list its handler writes
    // to still exists.
    Lifetime _watching;
};

class EachToy : public Toys, public testing::WithParamInterface<ToyType> {};

TEST_P(EachToy, KeepsAnAdultAndABlobPlayingOnItThroughTapsAndInterruptions) {
    EnterWith({GetParam()}, {Adult, Blob});
    ToyBase& toy = Toy(GetParam());
    // Walks a list of its own, so changes among the live characters during play cannot disturb the
    // loop.
    for (CharControllerBase* character : PombleList(Live())) {
        Seat(*character, GetParam());
        const auto staysOnTheToy = [&] {
            // The place is taken in the toy's local space, so the same limits serve all toys
            // wherever they stand. A failed ASSERT leaves only this lambda, not the test.
            const Vec3 place = toy.GetNode().WorldToLocal(character->Position());
            ASSERT_TRUE(std::abs(place.x) < 3 && place.y > -1.1F && place.y < 4) << place.x << ", " << place.y;
        };
        Play(7, staysOnTheToy);
        Tap(GetParam());
        EXPECT_GT(toy.AnimationSpeed(), 1);
        // The character has to stay in place both while the toy is interrupted and after its state
        // is set up again.
        toy.InterruptInteraction();
        Play(1, staysOnTheToy);
        toy.ReinitializeState();
        Play(3, staysOnTheToy);

        Leave(*character);
        // Leaving has two steps: the toy is Exiting at once and becomes Empty only when its
        // leaving sequence is over.
        EXPECT_EQ(toy.GetBaseState(), BaseState::Exiting);
        Play(2);
        EXPECT_EQ(toy.GetBaseState(), BaseState::Empty);
        // Back on the ground at full size, so nothing the toy did to the character's position or
        // scale remains.
        EXPECT_NEAR(character->Position().y, 0, 0.01);
        EXPECT_EQ(character->GetNode().LocalScale(), Vec3(1));
        Place(*character, 0);
    }
}

// Each value of ToyType becomes a test case named after the toy, so a new value is covered without
// a change here.
INSTANTIATE_TEST_SUITE_P(, EachToy, testing::ValuesIn(ValuesOf<ToyType>().begin(), ValuesOf<ToyType>().end()),
                         [](const auto& toy) { return std::string(NameOf(toy.param)); });

TEST_F(Toys, TheCactusChargesTheBatteryBloomsAndDriesWhenItsJumperIsDraggedOff) {
    EnterWith({ToyType::Cactus}, {Adult});
    auto& cactus = The<Cactus>();
    CharControllerBase& jumper = *Live().front();
    _app.Drag(jumper.GetNode(), Vec2(Camera::Main()->WorldToScreen(cactus.GetCenterPosition())), 0.4F);
    _app.Step(2);
    ASSERT_TRUE(cactus.IsOccupied());
    EXPECT_FALSE(The<EnergyMeter>().IsActiveAndEnabled());
    const std::vector<float>& gains = WatchGains();
    // Called before the first tick, so the bonus falls on gains[0] and the later gains show the
    // plain rate.
    The<ToysManager>().TrySetToyEnergyMultiplier();
    Play(5.2F);
    EXPECT_TRUE(The<EnergyMeter>().IsActiveAndEnabled());
    EXPECT_NEAR(cactus.ScalableTransform().LocalScale().x, 1, 0.01);
    // Accepts 10 or 11 ticks in 5.2 s, about two a second. At least ten are needed for the reads
    // up to gains[9].
    ASSERT_NEAR(static_cast<double>(gains.size()), 10.5, 0.5);
    EXPECT_GT(gains[0], gains[1]) << "the bonus lasts one tick";
    EXPECT_EQ(gains[1], gains[9]);
    EXPECT_GT(HubData().AccumulatedEnergyProgress(), 9 * gains[1]);

    // Each stage takes 15 jumps of 0.9 s and a frame.
    std::map<CactusStage, Seconds> lasted;
    // Adds up frame times by stage. Two stages of about 13.9 s take some 27.8 s, so 40 s reaches
    // well into Dance.
    Play(40, [&] { lasted[cactus.Stage()] += Time::Delta(); });
    EXPECT_NEAR(lasted[CactusStage::Bloom1], 13.9, 0.3);
    EXPECT_NEAR(lasted[CactusStage::Bloom2], 13.9, 0.3);
    EXPECT_EQ(cactus.Stage(), CactusStage::Dance);

    _app.Drag(jumper.GetNode(), Vec2(500, 200), 0.4F);
    // Checked with no further frame, so the cactus must dry as soon as the jumper is pulled off.
    EXPECT_EQ(cactus.Stage(), CactusStage::Dry);
    EXPECT_FALSE(drive::FindNodes("Spout/Squirt").empty());
    Play(3);
    EXPECT_TRUE(cactus.Animator().IsAnimationPlayedOnTrack(CactusAnimations::IdleDry, 1));
}

TEST_F(Toys, TheSlideRunsItsPlayerUpToTheLadderAndBringsItDownToTheFootWhereverTheSlideStands) {
    EnterWith({ToyType::Slide}, {Adult});
    CharControllerBase& player = *Live().front();
    Seat(player, ToyType::Slide);
    const std::vector<Node*> run = drive::FindNodes("RunPath");
    const std::vector<Node*> slide = drive::FindNodes("SlidePath");
    // The two counts guard the fixed indices below, where run[1] is the ladder and slide[7] the
    // foot.
    ASSERT_EQ(run.size(), 4U);
    ASSERT_EQ(slide.size(), 10U);
    const Vec3 ladder = run[1]->Position();
    const Vec3 foot = slide[7]->Position();
    float nearestLadder = 1e9F;
    float nearestFoot = 1e9F;
    // The player may begin close to the foot. Distances to it count only once the player has been
    // more than 1 away, so the second check needs a real descent.
    bool leftTheFoot = false;
    Play(8, [&] {
        const Vec3 at = player.Position();
        nearestLadder = std::min(nearestLadder, glm::distance(at, ladder));
        leftTheFoot = leftTheFoot || glm::distance(at, foot) > 1;
        if (leftTheFoot) {
            nearestFoot = std::min(nearestFoot, glm::distance(at, foot));
        }
    });
    EXPECT_LT(nearestLadder, 0.05F);
    EXPECT_LT(nearestFoot, 0.05F);
}

TEST_F(Toys, AnAdultThatIsMergedOnAToyPlaysOnAndAnswersTaps) {
    _app.Step(2);
    HubData().UnlockToy(ToyType::Speaker);
    // One adult and two blobs of one kind. EnterWith() would not do here, since it gives each
    // character a different kind and nothing could merge.
    Enter({{PombleType::PinkyHeart, 1, 2}});
    const float x = ToyDataOf(ToyType::Speaker).position.x;
    const PombleList blobs = Live(PombleType::PinkyHeart, Blob);
    LineUp({});
    Place(*blobs[0], x - 3);
    Seat(*blobs[1], ToyType::Speaker);
    LookAt(x);

    // The free blob is dropped on the seated one, so the merge happens on the toy itself.
    Carry(*blobs[0], *blobs[1]);
    _app.Up();
    Play(4);
    ToyBase& speaker = Toy(ToyType::Speaker);
    ASSERT_TRUE(speaker.IsOccupied());
    // The toy is asked who sits on it, because the blobs seen before the merge are no longer the
    // ones playing.
    EXPECT_TRUE(speaker.TryGetChar(Entry::Main)->IsAdult());
    Tap(ToyType::Speaker);
    EXPECT_GT(speaker.AccumulatedEnergyRatio(), 0);
}

TEST_F(Toys, APlayerWithNothingElseToDoFindsTheBestChargersOnTheToys) {
    _app.Step(2);
    HubData().UnlockToy(ToyType::Cactus);
    HubData().UnlockToy(ToyType::Treadmill);
    // The test seats nobody itself: the hub fills its toys on entry. Three adults for two toys
    // leave one over, which shows the order of choice: Bubbles and Clover get toys and PinkyHeart
    // stays free.
    Enter({{PombleType::PinkyHeart, 1}, {PombleType::Clover, 1}, {PombleType::Bubbles, 1}});
    ASSERT_TRUE(Toy(ToyType::Cactus).IsOccupied() && Toy(ToyType::Treadmill).IsOccupied());
    EXPECT_EQ(Toy(ToyType::Cactus).TryGetChar(Entry::Main)->PombleType(), PombleType::Bubbles);
    EXPECT_EQ(Toy(ToyType::Treadmill).TryGetChar(Entry::Main)->PombleType(), PombleType::Clover);
    EXPECT_TRUE(Live(PombleType::PinkyHeart, Adult).front()->IsCharacterIsFree());
}

TEST_F(Toys, FillingSkipsAToyWithMoreSeatsThanCharactersLeftAndStopsWhenTheyRunOut) {
    // The spinner, which comes first, has two seats; the bath, the swing and the hoop one each.
    EnterWith({ToyType::Spinner, ToyType::Bath, ToyType::Swing, ToyType::Basketball}, {Adult, Adult, Blob, Blob, Blob});
    ASSERT_EQ(Toy(ToyType::Spinner).EntriesCount(), 2);
    // Empties all toys, leaving sequences included, so that each round starts afresh. It then
    // offers the first count characters and lists who sits where, in the order of the toys.
    const auto fill = [this](std::size_t count) {
        for (CharControllerBase* character : Live()) {
            Leave(*character);
        }
        for (ToyBase* toy : The<ToysManager>().OccupiableObjects()) {
            toy->FinishUnoccupancySequence();
        }
        const std::vector<CharControllerBase*> characters(Live().begin(), Live().begin() + count);
        The<ToysManager>().TryFillToysWithChars(characters);
        std::vector<std::pair<ToyType, std::size_t>> seated;
        for (ToyBase* toy : The<ToysManager>().OccupiableObjects()) {
            for (std::size_t index = 0; index < count; ++index) {
                if (toy->IsOccupiedByChar(*characters[index])) {
                    seated.emplace_back(toy->Type(), index);
                }
            }
        }
        return seated;
    };
    using Seating = std::vector<std::pair<ToyType, std::size_t>>;
    EXPECT_EQ(fill(0), Seating{});
    // The spinner's two seats are more than the one character left, so it is passed over and the
    // bath takes character 0.
    EXPECT_EQ(fill(1), (Seating{{ToyType::Bath, 0}}));
    // Now the spinner fits, yet it takes just one character, so the other two reach the bath and
    // the swing.
    EXPECT_EQ(fill(3), (Seating{{ToyType::Spinner, 0}, {ToyType::Bath, 1}, {ToyType::Swing, 2}}));
    // With one character to a toy, four are seated and character 4 stays free.
    EXPECT_EQ(fill(5),
              (Seating{{ToyType::Spinner, 0}, {ToyType::Bath, 1}, {ToyType::Swing, 2}, {ToyType::Basketball, 3}}));
}

TEST_F(Toys, TheBestToyCountsInFullAndAFullBatteryStopsThemAll) {
    EnterWith({ToyType::Cactus, ToyType::Treadmill}, {Adult, Blob});
    Seat(*Live()[0], ToyType::Cactus);
    Seat(*Live()[1], ToyType::Treadmill);
    const std::vector<float>& gains = WatchGains();
    Play(2);
    // Given a braced list, minmax returns values and not references, so both names stay valid
    // after this statement.
    const auto [least, most] = std::minmax(
        {Toy(ToyType::Cactus).RemappedAcceleratedEnergy(), Toy(ToyType::Treadmill).RemappedAcceleratedEnergy()});
    const float share =
        BalanceOf(HubAreaType::Home).energy.Active().AreaAccumulationData().at(HubAreaType::Home).ChargeRate();
    // The stronger toy counts whole and the weaker by its share: with gains of 10 and 4 and a
    // share of 0.5, a tick would bring 12.
    EXPECT_FLOAT_EQ(gains.back(), most + share * least);

    // Fills the battery. From here no tick may be reported, though both characters are still
    // seated.
    HubData().SetEnergy(5);
    const std::size_t ticks = gains.size();
    Play(2);
    EXPECT_EQ(gains.size(), ticks);
    EXPECT_TRUE(Toy(ToyType::Cactus).IsEnergyMeterDisabled());
}

TEST_F(Toys, TheTreadmillKeepsOneRunGoingForAnAdultAndABlob) {
    EnterWith({ToyType::Treadmill}, {Adult, Blob});
    for (CharControllerBase* character : PombleList(Live())) {
        Seat(*character, ToyType::Treadmill);
        Play(3);
        // A run started anew at every step would never be older than one step.
        const int track = character->IsAdult() ? 1 : 0;
        TrackEntry run;
        character->Animator().TryGetCurrentTrack(track, run);
        // After 3 s of play a single unbroken run is well past 1.5 s.
        EXPECT_GT(run.TrackTime(), 1.5F) << character->IsAdult();
        Leave(*character);
        Play(1);
    }
}

TEST_F(Toys, TapsOnTheSpeakerDuckTheMusicOnlyWhileTheirEnergyAndThePlayLast) {
    EnterWith({ToyType::Speaker}, {Adult});
    const auto musicLevel = [] { return SoundManager::Instance()->MixerLevel(MixerGroup::Music); };
    // Four ways for the ducking to end: the tap energy runs out, the toy is interrupted, the
    // player leaves, or the scene changes. The scene change comes last because it takes away the
    // hub that the other rounds need.
    const std::function<void()> endings[] = {
        [&] { Play(2.2F); },
        [&] { Toy(ToyType::Speaker).InterruptInteraction(); },
        [&] { Leave(*Live().front()); },
        [&] { _app.Load("Map"); },
    };
    for (const auto& end : endings) {
        Seat(*Live().front(), ToyType::Speaker);
        Toy(ToyType::Speaker).ReinitializeState();
        for (int tap = 0; tap < 10; ++tap) {
            Tap(ToyType::Speaker);
        }
        Play(1.4F);
        // The music is at 65 per cent of its amplitude, which is about -3.74 dB; 0 dB is the full
        // level expected after each ending.
        EXPECT_NEAR(musicLevel(), 20 * std::log10(0.65), 0.01);
        end();
        EXPECT_EQ(musicLevel(), 0);
    }
}

TEST_F(Toys, TheCourtPlaysSoloOrARallyWithAVisibleBall) {
    EnterWith({ToyType::Volleyball}, {Adult, Blob});
    const Node& court = The<VolleyballCourt>().GetNode();
    const Node& ball = *court.Find("Ball/Picture");
    const auto ballReach = [&] {
        Play(1);
        // Starts with the limits crossed over, so the first sample replaces both. The result holds
        // the smallest x and the largest x in the court's own space.
        Vec2 reach{9, -9};
        Play(4, [&] {
            const float x = court.WorldToLocal(ball.Position()).x;
            reach = {std::min(reach.x, x), std::max(reach.y, x)};
        });
        EXPECT_TRUE(ball.IsActiveInScene());
        EXPECT_EQ(ball.LocalScale(), Vec3(1));
        return reach;
    };

    Seat(*Live()[0], ToyType::Volleyball);
    // With the adult alone the ball stays on the left, its largest x below -1. In a rally it has
    // to pass both -1 and 1.
    EXPECT_LT(ballReach().y, -1);
    Seat(*Live()[1], ToyType::Volleyball);
    const Vec2 rally = ballReach();
    EXPECT_TRUE(rally.x < -1 && rally.y > 1);

    // Before a header an adult hits sooner, so the flight that is timed is the one to the blob.
    ASSERT_FALSE(Live()[1]->IsAdult());
    const auto waitForTurn = [&](VolleyballStates next) {
        EXPECT_TRUE(_app.WaitUntil([&] { return The<VolleyballCourt>().CustomState() == next; }, 2));
        return Time::Now();
    };
    // Only lines the test up with the start of a turn; the time measured runs from the next hit on
    // the right to the one on the left.
    waitForTurn(VolleyballStates::HitFromLeft);
    const double served = waitForTurn(VolleyballStates::HitFromRight);
    EXPECT_NEAR(waitForTurn(VolleyballStates::HitFromLeft) - served, 0.85, 0.05);

    Leave(*Live()[0]);
    // Now the blob is alone, and the ball keeps to the right half.
    EXPECT_GT(ballReach().x, 1);
}

TEST_F(Toys, OfTwoUnderTheTreeTheLeaverWakesAndTheOtherSleepsOn) {
    // Nobody is seated at this toy; EnterWith() needs one to settle which area to enter.
    EnterWith({ToyType::Basketball}, {Adult, Adult});
    CharControllerBase& leaver = *Live()[0];
    CharControllerBase& sleeper = *Live()[1];
    // The name tells a sleeping or drinking animation. The time limit also rejects an entry that
    // ran out more than 0.1 s ago, so a character frozen in its last pose does not count as
    // resting.
    const auto isResting = [](CharControllerBase& character) {
        TrackEntry entry;
        character.Animator().TryGetCurrentTrack(0, entry);
        const std::string name = entry.GetAnimation() ? entry.GetAnimation()->name : "";
        return (name.find("Sleep") != std::string::npos || name.starts_with("Drink")) &&
               entry.TrackTime() < entry.Duration() + 0.1F;
    };
    The<HubObjectsManager>().BeginWorldObjectInteraction(leaver, The<SakuraTree>());
    The<HubObjectsManager>().BeginWorldObjectInteraction(sleeper, The<SakuraTree>());
    Play(1);
    Leave(leaver);
    Play(1);
    // Checked on each frame for 15 s, so even a brief waking of the sleeper fails.
    Play(15, [&] { ASSERT_TRUE(isResting(sleeper) && !isResting(leaver)); });
}

TEST_F(Toys, AGiftBoxOpensOnlyForItsFullPrice) {
    EnterWith({ToyType::Cactus}, {Adult});
    const ToyData& speaker = ToyDataOf(ToyType::Speaker);
    LookAt(speaker.position.x);
    // Sets the materials, has the price tags redrawn and returns the name of the sprite on the
    // speaker's tag.
    const auto tagWith = [](int materials) {
        PlayerData().SetMaterials(materials);
        The<ToysManager>().UpdateGiftBoxPriceTags();
        return drive::FindNode("GiftSpeaker")->FindDeep("Tag")->Get<SpriteRenderer>()->GetSprite().Name();
    };

    // One material short of the price is still refused: the tag is red, and a tap offers materials
    // without unlocking the toy.
    EXPECT_EQ(tagWith(speaker.price - 1), "toys/fittings/tag_red");
    _app.Tap("GiftSpeaker");
    _app.Until("MaterialAdPopup", 2);
    EXPECT_FALSE(HubData().IsToyUnlocked(ToyType::Speaker));
    Play(1);
    _app.Tap("Close");
    Play(1);

    EXPECT_EQ(tagWith(speaker.price), "toys/fittings/tag_green");
    _app.Tap("GiftSpeaker");
    // Follows the lowest number the bar shows during the payment, skipping frames in which the bar
    // is not there. It must count all the way to 0.
    int lowestShown = speaker.price;
    Play(2, [&] {
        if (drive::FindNode("MaterialsBar")) {
            lowestShown = std::min(lowestShown, std::stoi(drive::TextOf("MaterialsBar")));
        }
    });
    EXPECT_EQ(lowestShown, 0);
    EXPECT_EQ(drive::TextOf("UnlockedObjectPopup"), "Speaker!");
    Play(4);
    EXPECT_FALSE(drive::FindNode("UnlockedObjectPopup"));
    EXPECT_EQ(PlayerData().Materials(), 0);
    EXPECT_TRUE(HubData().IsToyUnlocked(ToyType::Speaker));
    EXPECT_EQ(The<ToysManager>().Gifts().size(), 2U);
    // Both taps were on the same box, but only the paid one may be reported, and only once.
    EXPECT_EQ(std::ranges::count_if(standins::StandIns::Get().analyticsService.Events("Gameplay"),
                                    [](const Json& event) { return event["ep"]["c"].AsString() == "Unlock toy"; }),
              1);
    EXPECT_TRUE(drive::FindNode("Toys/Speaker") && !drive::FindNode("GiftSpeaker"));
}

} // namespace
} // namespace lumbrook::hub
