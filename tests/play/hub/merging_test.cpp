/*
 * Drags characters about with a simulated finger and checks what that does to the saved counts,
 * the live list, the reported events and the animations. Each scenario saves its inhabitants
 * through Enter, stands them in a row with LineUp and then holds one down, so that hints and
 * states can be read before the finger is lifted. A merge plays out over time, so its results are
 * read after a wait. When two adults merge, the one underneath stays, and the checks go on with
 * that pointer.
 */
#include "engine/particles/particle_system.hpp"
#include "game/hub/characters/merging/merge_hint_controller.hpp"
#include "game/hub/world/energy/energy_accumulation_data_holder.hpp"
#include "game/hub/world/input/input_manager.hpp"
#include "tests/play/hub/gameplay_events.hpp"
#include "tests/play/hub/pombles_fixture.hpp"
#include "tools/drive/scene_query.hpp"

namespace lumbrook::hub {
namespace {

using enum PombleType;
using Merging = PomblesFixture;

bool IsDressedUp(CharControllerBase* character) {
    // A custom skin is named after the first extra put into it, so this finds those whose outfit
    // began with party clothes. Clothes added over a broom, for instance, keep the broom's name
    // and are not counted.
    return character->Animator().SpineRenderer().GetSkin().name.starts_with("CustomSkin_PartyClothes/");
}

TEST_F(Merging, TwoBlobsBecomeAnAdult) {
    Enter({{.type = PinkyHeart, .blobs = 3}, {.type = Clover, .blobs = 1}});
    const PombleList pink = Live(PinkyHeart, CharType::Blob);
    CharControllerBase& green = *Live(Clover, CharType::Blob).at(0);
    LineUp({pink[0], pink[1], pink[2], &green});
    // Set walking so that the check during the drag shows it being stopped: it must be idle by
    // then, while the green one, which is of another kind, is not paused.
    pink[2]->TryForceWalk();
    const float energy = HubData().AccumulatedEnergyProgress();
    EXPECT_FALSE(drive::FindNode("Flags"));

    _app.Down(pink[0]->GetNode());
    // Held away from both partners, the dragged blob lights the hint on each of them. Once it is
    // over one, the other's hint goes out.
    _app.Move(engine::Vec2(420, 420), 0.2F);
    EXPECT_EQ(pink[0]->CurrentState(), CharState::Drag);
    EXPECT_TRUE(pink[1]->IsHintEnabled() && pink[2]->IsHintEnabled() && pink[2]->IsIdle());
    EXPECT_FALSE(green.IsHintEnabled() || green.IsMovementPaused());

    _app.Move(ScreenPointOf(*pink[1]), 0.4F);
    EXPECT_FALSE(pink[2]->IsHintEnabled());
    _app.Up();
    _app.Wait(1.5F);

    // Three pink blobs less the two merged leave one, plus one new adult. With the green blob that
    // makes three alive, down from four.
    EXPECT_EQ(CharsData().BlobCount(PinkyHeart), 1);
    EXPECT_EQ(CharsData().AdultCount(PinkyHeart), 1);
    EXPECT_EQ(CharsData().CharStates().at(PinkyHeart), CharProgressState::Adult);
    EXPECT_EQ(Live(PinkyHeart, CharType::Adult).size(), 1);
    EXPECT_EQ(Live().size(), 3);
    const float rate =
        The<PomblesManager>().EnergyUpdateHandler().EnergyAccumulationData().ChargeRatesByPombles().at(PinkyHeart);
    // The merge adds a tenth of the kind's charge rate: at a rate of 0.2 the progress grows by
    // 0.02.
    EXPECT_NEAR(HubData().AccumulatedEnergyProgress() - energy, rate * 0.1F, 1e-4);
    EXPECT_TRUE(drive::FindNode("Flags"));
    EXPECT_TRUE(test::WasReported("PinkyHeart Adult Merge"));
}

TEST_F(Merging, TheHeartOfTheOneHeldOverGlowsAndGoesBackToRestAfterwards) {
    Enter({{.type = PinkyHeart, .blobs = 2}});
    const PombleList pair = Live();
    LineUp(pair);
    engine::Node& hint = pair[1]->HintController().GetNode();
    engine::Node& heart = *hint.Find("MergeHeart");
    const engine::ParticleLayer& stars = hint.FindDeep("Stars")->Get<engine::ParticleSystem>()->Main();
    // A copy taken before the drag, while stars is a reference that follows the live settings.
    // Without the copy the comparisons below would be of a value with itself.
    const engine::ParticleLayer atRest = stars;
    const float heartY = heart.LocalPosition().y;

    _app.Down(pair[0]->GetNode());
    _app.Move(ScreenPointOf(*pair[1]), 0.4F);
    ASSERT_TRUE(pair[1]->IsHintEnabled());
    EXPECT_EQ(stars.maxParticles, 2 * atRest.maxParticles);
    EXPECT_NE(stars.rate, atRest.rate);
    // The new speed is the resting speed times the resting rate, so 0.5 at a rate of 4 becomes 2.
    EXPECT_EQ(stars.speed, atRest.speed * atRest.rate);
    _app.Wait(0.5F);
    EXPECT_GT(heart.LocalPosition().y, heartY);

    // Away from it, the heart beats as it did before the overlap.
    _app.Move(engine::Vec2(420, 420), 0.3F);
    _app.Wait(0.5F);
    ASSERT_TRUE(pair[1]->IsHintEnabled());
    EXPECT_EQ(stars.maxParticles, atRest.maxParticles);
    EXPECT_EQ(stars.rate, atRest.rate);
    EXPECT_EQ(stars.speed, atRest.speed);
    EXPECT_FLOAT_EQ(heart.LocalPosition().y, heartY);
    _app.Up();
}

TEST_F(Merging, APartnerThatWasEatingWaitsInItsMealAndStandsFreeWhenTheDragEnds) {
    Enter({{.type = PinkyHeart, .blobs = 2}});
    const PombleList pair = Live();
    LineUp(pair);
    CharControllerBase& eater = *pair[1];
    eater.EatFood(FoodTypes::Apple, false);
    ASSERT_TRUE(eater.IsEating());

    _app.Down(pair[0]->GetNode());
    _app.Move(engine::Vec2(420, 420), 0.3F);
    ASSERT_TRUE(eater.IsHintEnabled());
    EXPECT_EQ(eater.CurrentIntention(), IntentionType::Merge);
    EXPECT_TRUE(eater.IsEating()) << "the meal goes on while it waits";
    _app.Up();
    _app.Step(2);
    EXPECT_FALSE(eater.IsHintEnabled());
    EXPECT_EQ(eater.CurrentIntention(), IntentionType::None);
    EXPECT_TRUE(eater.IsIdle() || eater.IsWalking()) << "the meal is over with the wait";
}

TEST_F(Merging, TwoAdultsGiveABlobOfTheNextKind) {
    Enter({{.type = PinkyHeart, .adults = 2}});
    const PombleList pair = Live();
    LineUp(pair);
    Carry(*pair[0], *pair[1]);
    _app.Up();
    _app.Wait(1);

    EXPECT_EQ(CharsData().AdultCount(PinkyHeart), 1);
    EXPECT_EQ(CharsData().BlobCount(Clover), 1);
    EXPECT_EQ(CharsData().CharStates().at(Clover), CharProgressState::Blob);
    // The one carried is gone and the one underneath remains as the same object, so two adults
    // become one, and the blob of the next kind is new.
    EXPECT_EQ(Live(PinkyHeart, CharType::Adult), PombleList{pair[1]});
    EXPECT_EQ(Live(Clover, CharType::Blob).size(), 1);
    EXPECT_TRUE(test::WasReported("Clover Blob Merge"));
}

TEST_F(Merging, ADropOnAnotherKindStartsAMeetingThatEndsByItself) {
    Enter({{.type = PinkyHeart, .adults = 1}, {.type = Clover, .adults = 1}});
    const PombleList pair = Live();
    const auto bothFree = [&] { return !pair[0]->HasIntention() && !pair[1]->HasIntention(); };
    int meetings = 0;
    // Only attempts that lead to a meeting count, so up to six of the twelve can be lost to a busy
    // partner before the final check fails.
    for (int attempt = 0; meetings < 6 && attempt < 12; ++attempt) {
        LineUp(pair);
        Carry(*pair[0], *pair[1]);
        // Now and then the one below picks a behaviour of its own while the other is carried over, and one that is
        // busy does not meet: the dropped one takes up nothing, and the one below goes on until its behaviour ends by
        // itself (the longest, a minute in a toy after a walk across the area, takes under two). Both being free at
        // once has no bound, since each picks anew every 10 to 23 s, so the next line-up takes them off whatever they
        // picked and tries again.
        const IntentionType own = pair[1]->CurrentIntention();
        _app.Up();
        if (own != IntentionType::None) {
            EXPECT_FALSE(pair[0]->HasIntention());
            EXPECT_EQ(pair[1]->CurrentIntention(), own);
            ASSERT_TRUE(_app.WaitUntil([&] { return pair[1]->CurrentIntention() != own; }, 120));
            continue;
        }
        const IntentionType meeting = pair[0]->CurrentIntention();
        ASSERT_TRUE(meeting == IntentionType::TryTalk || meeting == IntentionType::BubbleBlowIdle) << meetings;
        ASSERT_TRUE(_app.WaitUntil([&] { return !pair[1]->IsWalking(); }, 15));
        _app.Wait(1);
        EXPECT_EQ(pair[1]->CurrentIntention(), meeting);
        EXPECT_NEAR(glm::distance(pair[0]->Position(), pair[1]->Position()), 2, 0.4);
        EXPECT_TRUE(_app.WaitUntil(bothFree, 16));
        ++meetings;
    }
    EXPECT_EQ(meetings, 6);
    EXPECT_EQ(CharsData().AdultCount(PinkyHeart) + CharsData().AdultCount(Clover), 2);
}

TEST_F(Merging, TheLastKindThrowsAPartyAndOnlyOneAtATime) {
    std::vector<Inhabitants> all = OfEachKind(1, 0);
    all.back().adults = 4;
    const PombleType last = all.back().type;
    Enter(all);
    const PombleList stars = Live(last, CharType::Adult);
    LineUp(stars);
    Carry(*stars[0], *stars[1]);
    _app.Up();

    _app.Wait(6);
    EXPECT_EQ(CharsData().AdultCount(last), 3);
    // One adult each of the first four kinds and four of the last make eight, and the merge takes
    // one away.
    EXPECT_EQ(Live().size(), 7);
    EXPECT_TRUE(std::ranges::all_of(Live(), IsDressedUp));
    EXPECT_GT(stars[1]->Position().y, 3);
    EXPECT_TRUE(stars[1]->Animator().IsAnimationPlayedOnTrack(CharAnimations::DiscoBallSit01, 0));
    EXPECT_EQ(The<InputManager>().State(), InputState::Disabled);

    _app.Wait(5.5F);
    EXPECT_EQ(The<InputManager>().State(), InputState::Normal);
    Place(*stars[2], -3);
    Place(*stars[3], 0);
    // Input is back 11.5 s after the drop, but the party is still on, so a second merge of two
    // free adults is turned down and the count stays at three to the end.
    EXPECT_FALSE(The<PomblesManager>().MergePombles(*stars[2], *stars[3], {}, {}));

    _app.Wait(10);
    EXPECT_TRUE(IsDressedUp(stars[1]));
    // The clothes come off between 21.5 and 22.5 s after the drop.
    _app.Wait(1);
    EXPECT_TRUE(std::ranges::none_of(Live(), IsDressedUp));
    EXPECT_EQ(CharsData().AdultCount(last), 3);
    EXPECT_EQ(stars[1]->Position().y, 0);
    EXPECT_TRUE(stars[1]->IsInteractableColliderEnabled());
}

} // namespace
} // namespace lumbrook::hub
