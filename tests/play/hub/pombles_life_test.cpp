/*
 * Checks how characters behave over time: left alone for minutes, dropped at random, sent to
 * blocked cells, talking, eating, reused and stashed. The long runs sample the area once a second
 * and count how long each one has stood still, so a freeze shows as a counter passing its limit.
 * The short ones set up a single situation by calling managers, intentions and animators directly,
 * and often wait for a condition with a time limit. Many of them turn on the grid, where a
 * character holds the cell it stands on or walks to, and where tests also mark cells by hand.
 */
#include "engine/platform/device.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/hub/characters/animation/char_effects.hpp"
#include "game/hub/characters/blob_char_controller.hpp"
#include "game/hub/characters/characters_layout.hpp"
#include "game/hub/characters/intentions/actor_intention_base.hpp"
#include "game/hub/characters/talk/talk_bubble.hpp"
#include "game/hub/toys/base/toy_base.hpp"
#include "game/hub/toys/gift_box.hpp"
#include "game/hub/toys/toy_data.hpp"
#include "game/hub/world/occupancy/occupiable_objects_helper.hpp"
#include "game/hub/world/stage/camera_move.hpp"
#include "tests/play/hub/pombles_fixture.hpp"
#include "tests/support/logs.hpp"
#include "tools/drive/scene_query.hpp"

#include <deque>
#include <set>

namespace lumbrook::hub {
namespace {

using namespace engine;
using enum PombleType;

class PomblesLife : public PomblesFixture {
protected:
    void EnterWithToy(const std::vector<Inhabitants>& inhabitants, HubAreaType area = HubAreaType::Home) {
        _app.Step(2);
        // The toy is unlocked in the save before Enter loads the area. It is the first in the
        // area's list, which therefore must not be empty.
        SavedDataManager::Instance().SpecificHubDataManager(area).UnlockToy(ToysOf(area).front().type);
        Enter(inhabitants, area);
    }

    /// Watches everybody for a while, and gives the names of all the animations that they played.
    std::set<std::string> WatchForFaults(int seconds) {
        // Waiting for a partner from the far end, and then the talk, can take over a minute.
        constexpr int LONGEST_STAND = 85;
        // For standing still with no intention at all, which has less excuse than waiting for a
        // partner. The check is strict: 24 seconds pass and the 25th fails.
        constexpr int LONGEST_AIMLESS_STAND = 25;
        struct Watch {
            Vec3 position{0};
            int secondsStill = 0;
            int secondsAimless = 0;
        };
        std::map<CharControllerBase*, Watch> watches;
        std::set<std::string> played;
        // Stops after the first second with a failure, so that one frozen character does not
        // repeat its error for the rest of the run.
        for (int second = 0; second < seconds && !HasFailure(); ++second) {
            _app.Wait(1);
            for (CharControllerBase* one : Live()) {
                SCOPED_TRACE(fmt::format("{} at {} s: {}, {}", one->GetNode().Name(), second, one->CurrentState(),
                                         one->CurrentIntention()));
                Watch& watch = watches[one];
                const bool isSeated = one->GetOccupiedObjectByChar() != nullptr;
                // The exchange stores the new position and returns the old one, so a single line
                // both compares and remembers. A new entry starts at the origin, and thus the
                // first look at a character counts as a move unless it stands right there.
                const bool hasMoved = std::exchange(watch.position, one->Position()) != one->Position();
                watch.secondsStill = hasMoved || isSeated ? 0 : watch.secondsStill + 1;
                // Counts just the part of the stand that has no intention. After 10 still seconds
                // with one, the second in which it is gone gives 11 still and 1 aimless; taking up
                // a new intention sets the latter back to 0.
                watch.secondsAimless = watch.secondsStill > 0 && !one->HasIntention() ? watch.secondsAimless + 1 : 0;
                EXPECT_LT(watch.secondsStill, LONGEST_STAND);
                EXPECT_LT(watch.secondsAimless, LONGEST_AIMLESS_STAND);
                // A seat is known in two ways, by the object the character occupies and by its own
                // answer, and the two must agree at each look.
                EXPECT_EQ(isSeated, one->IsPlacedInOccupiableObject());
                // One that has just left its seat may still be crouching there for the jump.
                if (watch.secondsStill > 1 && !one->IsCelebrating()) {
                    EXPECT_NEAR(one->Position().y, 0, 0.01);
                }
                for (int track = 0; track <= static_cast<int>(CharAnimationTracks::Emotion); ++track) {
                    // A fresh entry for each track, so that a track with nothing on it cannot
                    // repeat the animation of the one before. What plays is looked at once a
                    // second, so a very short animation can go unseen.
                    TrackEntry entry;
                    one->Animator().TryGetCurrentTrack(track, entry);
                    if (const Animation* animation = entry.GetAnimation()) {
                        played.insert(animation->name);
                    }
                }
            }
        }
        return played;
    }
};

class PomblesInEachArea : public PomblesLife, public testing::WithParamInterface<HubAreaType> {};

TEST_P(PomblesInEachArea, LeftAloneDoEverythingAndNeverFreeze) {
    EnterWithToy(OfEachKind(2, 1, GetParam()), GetParam());
    const std::set<std::string> played = WatchForFaults(300);
    // Each entry is the start of a name, so one of several variants is enough. Five minutes among
    // three of each kind have to be long enough for each deed to be seen at least once.
    for (const char* deed : {"LeftWalk", "Rotate", "Talk", "Dance", "BroomIdle", "BroomRest", "IdleBlowBubbles",
                             "IdleDizzy", "TryOpenGift", "JumpFrontNoShadow"}) {
        EXPECT_TRUE(std::ranges::any_of(played, [&](const std::string& name) { return name.starts_with(deed); }))
            << deed;
    }
}

TEST_P(PomblesInEachArea, RecoverFromBeingDroppedOnEverything) {
    _app.Step(2);
    auto& saved = SavedDataManager::Instance().SpecificHubDataManager(GetParam());
    saved.AddFoodToInventory(FoodTypes::Apple, 40);
    // Taking the first three needs an area with at least three toys. They and the apples are saved
    // before Enter, which loads the area.
    for (const ToyData& toy : std::span(ToysOf(GetParam())).first(3)) {
        saved.UnlockToy(toy.type);
    }
    Enter(OfEachKind(2, 2, GetParam()), GetParam());

    for (int round = 0; round < 120; ++round) {
        CharControllerBase& dragged = *Random::Pick(Live());
        The<CameraMove>().MoveCameraToX(dragged.Position().x);
        _app.Wait(Random::Range(0.5F, 1.5F));
        // With no touch point the character cannot be gripped where it is now, and the round goes
        // by without a drag.
        if (const std::optional<Vec2> grip = drive::TouchPoint(dragged.GetNode())) {
            _app.Down(*grip);
            for (int stop = Random::Range(1, 4); stop > 0; --stop) {
                // Each stop lies 60 pixels off a random point that can be touched, and the last
                // one is where the character is dropped.
                _app.Move(Random::Pick(drive::TouchablePoints()) - Vec2(0, 60), 0.3F);
            }
            _app.Up();
        }
    }
    _app.Wait(25);
    WatchForFaults(90);
    // Drops may have merged characters along the way, so the expected number comes from the save
    // as it stands now and not from the four of each kind at the start.
    int counted = 0;
    for (const PombleType type : CharactersData::Of(GetParam()).CharacterTypes()) {
        counted += CharsData().AdultCount(type) + CharsData().BlobCount(type);
    }
    EXPECT_EQ(The<PomblesManager>().PomblesCount(), counted);
}

/// Who holds each reserved cell, and whether each idle character stands on a cell of its own.
void ExpectGridMatchesCharacters(const IGridSystem& grid, const PombleList& characters) {
    std::map<std::pair<int, int>, const CharControllerBase*> standing;
    std::set<std::pair<int, int>> held;
    for (const CharControllerBase* one : characters) {
        const Vec2i here = grid.GetCellPosition(one->Position());
        if (one->IsIdle()) {
            // When a second character comes to a cell, emplace keeps the first and hands it back,
            // which gives both names for the message.
            const auto [other, isAlone] = standing.emplace(std::pair(here.x, here.y), one);
            EXPECT_TRUE(isAlone) << one->GetNode().Name() << " and " << other->second->GetNode().Name() << " stand on "
                                 << here.x << ", " << here.y;
        }
        // A walker holds its goal, wherever it is now. One that does not walk holds its target
        // cell just while standing on it: idle at 3, 1 with a target of 5, 1 left over, it
        // accounts for neither, and an occupied 5, 1 is reported unless somebody else holds it.
        if (const std::optional<Vec2i> own = one->TargetGridPos(); own && (one->IsWalking() || *own == here)) {
            held.emplace(own->x, own->y);
        }
    }
    const Vec2i low = grid.GetCellPosition({grid.MinMoveX(), 0, grid.MinMoveZ()});
    const Vec2i high = grid.GetCellPosition({grid.MaxMoveX(), 0, grid.MaxMoveZ()});
    constexpr int MARGIN = 2;
    // The corners are sorted, so it does not matter whether cell numbers grow or fall along the
    // world's axes. Two more cells on each side are looked at too: with corners 0 and 14, x runs
    // from -2 to 16. Where there is no cell the lookup gives null and is passed over.
    for (int x = std::min(low.x, high.x) - MARGIN; x <= std::max(low.x, high.x) + MARGIN; ++x) {
        for (int z = std::min(low.y, high.y) - MARGIN; z <= std::max(low.y, high.y) + MARGIN; ++z) {
            if (const Cell* cell = grid.TryGetCell({x, z}); cell && cell->isOccupied) {
                EXPECT_TRUE(held.contains({x, z})) << "nobody stands on or walks to " << x << ", " << z;
            }
        }
    }
}

/// Whether it stands in its plain idle pose, doing nothing that shows. Sweeping, blowing bubbles, trying a gift box,
/// talking, dancing, sitting in a toy or eating keep one in its place, but it is busy there.
bool IsDoingNothing(const CharControllerBase& one) {
    // The cast is there to reach Animator() from a const character, which is just read here.
    const CharSpineAnimator& animator = const_cast<CharControllerBase&>(one).Animator();
    const int body = static_cast<int>(CharAnimationTracks::Full);
    TrackEntry entry;
    animator.TryGetCurrentTrack(body, entry);
    // A walker counts as well. The caller resets its count whenever the character moves, so this
    // catches one that is stuck in mid-walk. An idle one counts when its body track shows one of
    // the two idle animations or nothing at all.
    return one.IsWalking() || (one.IsIdle() && (animator.IsAnimationPlayedOnTrack(CharAnimations::Idle, body) ||
                                                animator.IsAnimationPlayedOnTrack(CharAnimations::IdleMerge, body) ||
                                                !entry.GetAnimation()));
}

/// The partner of a meeting that it is in, if any.
const CharControllerBase* PartnerOf(const CharControllerBase& one) {
    // The current intention may not be a meeting, or may have no meeting data; both give null, as
    // for one that is alone.
    const auto* meeting = const_cast<CharControllerBase&>(one).IntentionsManager().TryGetIntention<ActorIntentionBase>(
        one.CurrentIntention());
    return meeting && meeting->Value() ? meeting->Value()->Character() : nullptr;
}

TEST_P(PomblesInEachArea, FiftyLeftAloneKeepTheGridTrueAndNeverStandStill) {
    constexpr int MINUTES = 10;
    // Standing idle: not moving, not busy in its place, and not waiting for a partner who is on the way. Only a
    // partner who has stopped short of the meeting point, or none at all, makes the wait count.
    constexpr int LONGEST_IDLE_STAND = 30;
    // Busy in one place: the longest sweep, or a wait for a partner across a crowded room and then the talk.
    constexpr int LONGEST_STAND = 85;
    EnterWithToy(OfEachKind(5, 5, GetParam()), GetParam());
    // Ten of each kind, so this also holds each area to five kinds.
    ASSERT_EQ(Live().size(), 50);
    const IGridSystem& grid = The<GridSystem>();
    struct Watch {
        Vec3 position{0};
        bool hasMoved = false;
        int secondsStill = 0;
        int secondsIdle = 0;
    };
    std::map<const CharControllerBase*, Watch> watches;
    for (int second = 0; second < MINUTES * 60 && !HasFailure(); ++second) {
        _app.Wait(1);
        SCOPED_TRACE(fmt::format("at {} s", second));
        ExpectGridMatchesCharacters(grid, Live());
        // Movement is worked out for everybody before anyone is judged, as a partner may come
        // later in the list. In a single loop its flag would still be that of the second before.
        for (const CharControllerBase* one : Live()) {
            Watch& watch = watches[one];
            watch.hasMoved = std::exchange(watch.position, one->Position()) != one->Position();
        }
        for (const CharControllerBase* one : Live()) {
            Watch& watch = watches[one];
            const CharControllerBase* partner = PartnerOf(*one);
            const bool isPartnerComing = partner && watches[partner].hasMoved;
            // Being busy is no excuse here, only moving or sitting in something, which is why this
            // limit is the longer one.
            watch.secondsStill = watch.hasMoved || one->GetOccupiedObjectByChar() ? 0 : watch.secondsStill + 1;
            // Three things excuse a stand: having moved, being busy, and a partner on the way.
            // Once a partner stops short the count begins, and 30 seconds pass while the 31st
            // fails.
            watch.secondsIdle = watch.hasMoved || !IsDoingNothing(*one) || isPartnerComing ? 0 : watch.secondsIdle + 1;
            const std::string who =
                fmt::format("{}: {}, {}", one->GetNode().Name(), one->CurrentState(), one->CurrentIntention());
            EXPECT_LE(watch.secondsIdle, LONGEST_IDLE_STAND) << who;
            EXPECT_LE(watch.secondsStill, LONGEST_STAND) << who;
        }
    }
}

// Runs the area tests once for each area, with the area's name as the suffix. GoogleTest needs
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Areas, PomblesInEachArea, testing::ValuesIn(ValuesOf<HubAreaType>()),
                         [](const auto& area) { return ToString(area.param); });

TEST_F(PomblesLife, ATalkerThatWaitsForAMergeEndsTheTalkForBothAndLivesOn) {
    Enter({{.type = PinkyHeart, .adults = 1}, {.type = Clover, .adults = 1}});
    const PombleList pair = Live();
    LineUp(pair);
    ASSERT_TRUE(pair[0]->IntentionsManager().TryTalk(pair[1], false));
    ASSERT_TRUE(_app.WaitUntil([&] { return pair[0]->IsTalking() && pair[1]->IsTalking(); }));

    // The hint takes one talker out of the talk at once, and the partner has to be freed in the
    // same call, before another frame passes.
    pair[0]->ToggleMergeHint(true);
    EXPECT_EQ(pair[0]->CurrentIntention(), IntentionType::Merge);
    EXPECT_TRUE(pair[0]->Animator().IsAnimationPlayedOnTrack(CharAnimations::IdleMerge, 0));
    EXPECT_TRUE(pair[1]->IsCharacterIsFree());

    // Turning the hint off and resuming are separate steps. After both it has to start walking
    // within 8 s.
    pair[0]->ToggleMergeHint(false);
    pair[0]->ResumeMove(false);
    EXPECT_TRUE(_app.WaitUntil([&] { return pair[0]->IsWalking(); }, 8));
}

TEST_F(PomblesLife, TwoMeetBesideAMeetingPointThatAnotherStandsOn) {
    Enter({{.type = PinkyHeart, .adults = 3}});
    const PombleList three = Live();
    LineUp({three[0], three[1]});
    CharControllerBase& bystander = *three[2];
    ASSERT_TRUE(three[0]->IntentionsManager().TryTalk(three[1], false));
    const auto* talk = three[0]->IntentionsManager().TryGetIntention<ActorIntentionBase>(IntentionType::TryTalk);
    ASSERT_TRUE(talk && talk->Value());
    // It gets there first and stays, busy with something of its own.
    bystander.SetCurrentIntention(IntentionType::HoldCurrentPosition);
    Place(bystander, talk->Value()->TargetPos().x, talk->Value()->TargetPos().z);
    // Place clears the intention, so it is set again once the character stands on the meeting
    // point. Otherwise it would be free to wander off.
    bystander.SetCurrentIntention(IntentionType::HoldCurrentPosition);

    EXPECT_TRUE(_app.WaitUntil([&] { return three[0]->IsTalking() && three[1]->IsTalking(); }, 20));
    IGridSystem& grid = The<GridSystem>();
    // The meeting point was under the bystander, so the second talker has to have settled for
    // another cell.
    EXPECT_NE(grid.GetCellPosition(three[1]->Position()), grid.GetCellPosition(bystander.Position()));
}

TEST_F(PomblesLife, OneWithNoWayOffABlockedCellStaysIdleUntilThereIsOne) {
    Enter({{.type = PinkyHeart, .adults = 1}});
    CharControllerBase& trapped = *Live().at(0);
    IGridSystem& grid = The<GridSystem>();
    const Vec2i cell(-1, 2);
    const auto setRing = [&](bool isOccupied) {
        // The cell must exist in the grid, since its neighbours are read without a check.
        for (const Cell* neighbour : grid.TryGetCell(cell)->neighbours) {
            grid.TrySetCellState(neighbour->position, isOccupied);
        }
    };
    Place(trapped, grid.GetWorldPosition(cell).x, grid.GetWorldPosition(cell).z);
    // The cell is blocked after the character has been placed there, and the ring is closed before
    // it is told to idle, so that it finds no free neighbour at that moment.
    grid.TrySetCellType(cell, CellType::NonWalkable);
    setRing(true);
    trapped.ChangeState(CharState::Idle);
    EXPECT_TRUE(trapped.IsIdle());
    // It holds the place where it stands, so nobody else is sent there.
    EXPECT_TRUE(grid.TryGetCell(cell)->isOccupied);

    setRing(false);
    // Opening the ring is enough: it has to leave by itself within 15 s, with nothing telling it
    // to walk.
    EXPECT_TRUE(_app.WaitUntil(
        [&] {
            Vec2i cell;
            return !trapped.IsCurrentCellNonWalkable(cell);
        },
        15));
}

TEST_P(PomblesInEachArea, AGiftBoxTryEndsAtOnceWhenItsChosenSideIsTaken) {
    Enter({{.type = CharactersData::Of(GetParam()).CharacterTypes().front(), .adults = 1}}, GetParam());
    CharControllerBase& visitor = *Live().at(0);
    IGridSystem& grid = The<GridSystem>();
    GiftBox* box = engine::Scenes::Root().GetInChildren<GiftBox>();
    ASSERT_TRUE(box);
    const Vec3 middle = box->GetNode().Position() * Vec3(1, 0, 1);
    // A unit step from the box along the diagonal, about 0.7 to one side and 0.7 along z. The
    // height was dropped first, so the point lies on the floor.
    const Vec2i taken = grid.GetCellPosition(middle + Normalized(Vec3(-1, 0, 1)));
    int givenUp = 0;
    // The side it picks can differ from try to try, so not each one meets the taken side. Of the
    // eight, at least one has to.
    for (int attempt = 0; attempt < 8; ++attempt) {
        Place(visitor, middle.x, middle.z - 2);
        grid.TrySetCellState(taken, true);
        visitor.IntentionsManager().TryOpenGiftBoxIdle(box, false);
        // With no intention straight after the call, it gave up at once. Otherwise the wait below
        // lets the try finish before the cell is freed for the next one.
        if (!visitor.HasIntention()) {
            ++givenUp;
            EXPECT_FALSE(visitor.IsWalking()) << "it does not go round to the other side";
        }
        // The way round the box to its far side may be long.
        ASSERT_TRUE(_app.WaitUntil([&] { return !visitor.HasIntention(); }, 40));
        grid.TrySetCellState(taken, false);
    }
    EXPECT_GT(givenUp, 0);
}

TEST_P(PomblesInEachArea, OneWhoTriedAGiftBoxCanLeaveWhileTheBoxsOtherSideIsTaken) {
    Enter({{.type = CharactersData::Of(GetParam()).CharacterTypes().front(), .adults = 1}}, GetParam());
    CharControllerBase& visitor = *Live().at(0);
    IGridSystem& grid = The<GridSystem>();
    const std::vector<GiftBox*> boxes = engine::Scenes::Root().GetAllInChildren<GiftBox>();
    ASSERT_FALSE(boxes.empty());
    for (GiftBox* box : boxes) {
        const Vec3 middle = box->GetNode().Position() * Vec3(1, 0, 1);
        std::vector<Vec2i> sides;
        for (const float side : {-1.0F, 1.0F}) {
            sides.push_back(grid.GetCellPosition(middle + Normalized(Vec3(side, 0, 1))));
        }
        // The set needs an order for cells, given here by x and then y.
        std::set<Vec2i, decltype([](Vec2i a, Vec2i b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); })> triedFrom;
        for (int attempt = 0; attempt < 8; ++attempt) {
            SCOPED_TRACE(fmt::format("box at {}, {}, attempt {}", middle.x, middle.z, attempt));
            Place(visitor, middle.x, middle.z - 2);
            visitor.IntentionsManager().TryOpenGiftBoxIdle(box, true);
            ASSERT_TRUE(_app.WaitUntil([&] { return !visitor.HasIntention(); }, 10));
            const Vec2i standing = grid.GetCellPosition(visitor.Position());
            // A try that ended elsewhere says nothing about leaving the box, so it is skipped.
            // After the loop, at least one must have ended on a side.
            if (std::ranges::count(sides, standing) == 0) {
                continue;
            }
            triedFrom.insert(standing);
            // Somebody else heads for the place on the other side.
            for (const Vec2i other : sides) {
                if (other != standing) {
                    // Marked by hand and so freed by hand below, once the walk has begun. Left
                    // occupied, it would stand in the way of the next attempt.
                    grid.TrySetCellState(other, true);
                }
            }
            EXPECT_TRUE(visitor.TryForceWalk());
            EXPECT_TRUE(visitor.IsWalking());
            for (const Vec2i other : sides) {
                if (other != standing) {
                    grid.TrySetCellState(other, false);
                }
            }
        }
        EXPECT_FALSE(triedFrom.empty());
    }
}

TEST_F(PomblesLife, AJumpCutShortEndsOnTheGroundAndATakenToyIsGivenUp) {
    EnterWithToy({{.type = PinkyHeart, .adults = 2}});
    const PombleList pair = Live();
    LineUp(pair);
    _app.Wait(1);
    auto& toy = The<ToyBase>();
    ASSERT_TRUE(pair[0]->IntentionsManager().TryUseItem(&toy, false));
    // Above 1.5 it is in the middle of the jump to the toy. The food hover has to bring it to the
    // floor and release its claim on the toy in the same call.
    ASSERT_TRUE(_app.WaitUntil([&] { return pair[0]->Position().y > 1.5F; }));
    pair[0]->OnFoodHoverBegin();
    EXPECT_EQ(pair[0]->Position().y, 0);
    EXPECT_FALSE(toy.IsReserved());

    pair[0]->OnFoodHoverEnd();
    // The first one is now put into the toy directly, and the second, which asks for the same toy,
    // has to end up free instead of waiting for it.
    OccupiableObjectsHelper::HandleObjectOccupationByChar(*pair[0], toy, false);
    Place(*pair[1], 0);
    pair[1]->IntentionsManager().TryUseItem(&toy, true);
    EXPECT_TRUE(pair[1]->IsCharacterIsFree());
}

TEST_F(PomblesLife, AWalkCutShortLeavesItHoldingTheCellWhereItStands) {
    Enter({{.type = PinkyHeart, .adults = 2}});
    const PombleList pair = Live();
    LineUp(pair);
    CharControllerBase& walker = *pair[0];
    IGridSystem& grid = The<GridSystem>();
    std::optional<Vec3> goal;
    ASSERT_TRUE(walker.TryWalkTo(Vec3(8, 0, 10), goal));
    const Vec2i destination = *walker.TargetGridPos();
    // The goal is 12.5 units from its place at -4.5, so after this wait it has to be still on the
    // way.
    _app.Wait(1.5F);
    ASSERT_TRUE(walker.IsWalking());

    // Busy, it refuses, and is told to head for the origin.
    EXPECT_FALSE(walker.TryWalkTo(Vec3(-8, 0, 10), goal));
    EXPECT_EQ(goal, Vec3(0));
    EXPECT_TRUE(walker.IsWalking());

    // As when the intention that sent it ends.
    walker.ChangeState(CharState::Idle);
    const Vec2i here = grid.GetCellPosition(walker.Position());
    // The two cells must differ, or the next checks could not tell the hold on the goal from the
    // hold on the place where it stopped.
    ASSERT_NE(here, destination);
    EXPECT_EQ(walker.TargetGridPos(), here);
    EXPECT_TRUE(grid.TryGetCell(here)->isOccupied);
    EXPECT_FALSE(grid.TryGetCell(destination)->isOccupied);
    TrackEntry walk;
    walker.Animator().TryGetCurrentTrack(CharAnimationTracks::Movement, walk);
    EXPECT_EQ(walk.GetAnimation(), nullptr);

    // Another sent onto its cell stops beside it.
    CharControllerBase& visitor = *pair[1];
    // The walker holds this cell, yet the call succeeds, and the visitor has to come to rest on a
    // different one.
    ASSERT_TRUE(visitor.TryWalkTo(grid.GetWorldPosition(here), goal));
    ASSERT_TRUE(_app.WaitUntil([&] { return visitor.IsIdle(); }, 20));
    EXPECT_NE(grid.GetCellPosition(visitor.Position()), here);
    EXPECT_EQ(grid.GetCellPosition(walker.Position()), here);
}

TEST_F(PomblesLife, SkinsAreTheKindsOwnWithExtrasOverItAndTheTintTakesTheTemplatesColour) {
    Enter({{.type = PinkyHeart, .adults = 2}});
    CharSpineAnimator& animator = Live()[0]->Animator();
    const Rig& rig = animator.SpineRenderer().GetRig();
    // Counting pictures shows what a combined skin is made of, as its total has to be the sum of
    // its parts.
    const auto sizeOf = [&](const std::string& name) { return rig.FindSkin(name)->pictures.size(); };
    const std::size_t own = sizeOf(CharacterSkinsConfig::GetSkinName(PinkyHeart));
    const std::string broom = CharacterSkinsConfig::GetItemSkinName(ItemTypes::Broom);
    const std::string hat = CharacterSkinsConfig::GetPartyClothSkinName(CharPartyCloth::Hat01);
    const std::string apple = CharacterSkinsConfig::GetFoodSkinName(FoodTypes::Apple);

    // With false the extra starts a new custom skin over the kind's own, and with true it joins
    // the one that is there. Given sizes of 20, 1 and 2, broom and hat make 23 under the broom's
    // name, and an apple of 1 set with false then brings it to 21.
    animator.SetItemSkin(ItemTypes::Broom, false);
    animator.SetPartyClothSkin(CharPartyCloth::Hat01, true);
    EXPECT_EQ(animator.SpineRenderer().GetSkin().name, "CustomSkin_" + broom);
    EXPECT_EQ(animator.SpineRenderer().GetSkin().pictures.size(), own + sizeOf(broom) + sizeOf(hat));
    animator.SetFoodSkin(FoodTypes::Apple, false);
    EXPECT_EQ(animator.SpineRenderer().GetSkin().pictures.size(), own + sizeOf(apple));
    // Added to the custom skin while the plain one is worn, an extra waits for the custom skin.
    animator.SetInitialSkin(PinkyHeart);
    animator.AddCustomSkin(hat);
    EXPECT_EQ(animator.SpineRenderer().GetSkin().pictures.size(), own);

    CharSpineAnimator& plain = Live()[1]->Animator();
    // Announced before the call that logs it. No extra has been set on this character, so there is
    // no custom skin to take the hat, and what it wears stays as it was.
    test::ExpectError("Unable to add custom skin");
    plain.AddCustomSkin(hat);
    EXPECT_EQ(plain.SpineRenderer().GetSkin().pictures.size(), own);

    // The tint is the alpha of a white overlay and belongs to one character: the other stays at 0,
    // and clearing puts this one back to 0 as well.
    animator.SetTintAmount(0.55F);
    EXPECT_EQ(animator.SpineRenderer().OverlayColor(), Color(1, 1, 1, 0.55F));
    EXPECT_EQ(plain.SpineRenderer().OverlayColor().a, 0);
    animator.ClearMaterialsAndTextures();
    EXPECT_EQ(animator.SpineRenderer().OverlayColor().a, 0);
}

TEST_F(PomblesLife, AReusedCharacterBecomesTheNewKindWithTheStatesItHad) {
    Enter({{.type = PinkyHeart, .blobs = 2}});
    const PombleList pair = Live();
    std::map<CharControllerBase*, IState*> idleStates;
    for (CharControllerBase* blob : pair) {
        Place(*blob, blob == pair[0] ? -2.0F : 2.0F);
        // Noted while both are idle, to tell later whether the reused character still has its old
        // state object or got a new one.
        idleStates[blob] = blob->StateMachine().GetCurrentState();
    }
    auto& manager = The<PomblesManager>();
    // The merge gives up blob objects, and the next spawn has to take one of these two instead of
    // making another.
    ASSERT_TRUE(manager.MergePombles(
        *pair[0], *pair[1], [](auto&, auto&) {}, [](MergeResult) {}));
    _app.Wait(1);

    const PombleType other = CharactersData::Of(HubAreaType::Home).CharacterTypes().back();
    ASSERT_NE(other, PinkyHeart);
    CharControllerBase& reused = manager.SpawnNewBlob(other, {0, 0, 10});
    ASSERT_TRUE(idleStates.contains(&reused));
    EXPECT_EQ(reused.PombleType(), other);
    // The total must be that of the new kind's skin alone, with no extras left from its earlier
    // life.
    const Rig& rig = reused.Animator().SpineRenderer().GetRig();
    EXPECT_EQ(reused.Animator().SpineRenderer().GetSkin().pictures.size(),
              rig.FindSkin(CharacterSkinsConfig::GetSkinName(other))->pictures.size());
    ASSERT_TRUE(_app.WaitUntil([&] { return reused.IsIdle(); }, 20));
    EXPECT_EQ(reused.StateMachine().GetCurrentState(), idleStates[&reused]);
}

TEST_F(PomblesLife, ASecondMealServedWhileEatingIsTheOneThatShows) {
    Enter({{.type = PinkyHeart, .adults = 1}});
    CharControllerBase& eater = *Live()[0];
    Place(eater, 0);
    eater.EatFood(FoodTypes::Apple, false);
    ASSERT_TRUE(eater.IsEating());
    // Two frames let the first meal get going before the second replaces it.
    _app.Step(2);
    eater.EatFood(FoodTypes::Strawberry, false);
    EXPECT_TRUE(eater.IsEating());
    // The food is worn over the kind's own skin, not taken away by the end of the first meal.
    const Skin& worn = eater.Animator().SpineRenderer().GetSkin();
    const Rig& rig = eater.Animator().SpineRenderer().GetRig();
    EXPECT_TRUE(worn.name.starts_with(CharSpineAnimator::CUSTOM_SKIN_NAME));
    // The kind's own pictures plus the strawberry's: with 20 and 1 that is 21, and an apple left
    // over would make it more.
    EXPECT_EQ(worn.pictures.size(),
              rig.FindSkin(CharacterSkinsConfig::GetSkinName(PinkyHeart))->pictures.size() +
                  rig.FindSkin(CharacterSkinsConfig::GetFoodSkinName(FoodTypes::Strawberry))->pictures.size());
}

TEST_F(PomblesLife, TakingTheCellUnderAPositionNamesTheCellAlsoWhenThereIsNone) {
    Enter({{.type = PinkyHeart, .adults = 1}});
    auto& manager = The<PomblesManager>();
    IGridSystem& grid = The<GridSystem>();
    const Cell* free = grid.GetEmptyCell();
    ASSERT_NE(free, nullptr);
    // Both start at values that the call has to replace, so that an untouched result would show.
    Vec3 newPos{-1};
    Vec2i cell{-1};
    // Half a unit above the floor, because the position handed back has to keep the height.
    const Vec3 seat = grid.GetWorldPosition(free->position) + Vec3(0, 0.5F, 0);
    EXPECT_TRUE(manager.TryUpdateOccupiedCell(seat, newPos, cell));
    EXPECT_EQ(cell, free->position);
    EXPECT_EQ(newPos, grid.GetWorldPosition(free->position, 0.5F));
    EXPECT_TRUE(grid.TryGetCell(cell)->isOccupied);
    manager.ClearGridPos(cell);

    // Off the grid the answer is no, but the caller still learns which cell it asked about, and nothing else.
    const Vec3 outside{1000, 0, 1000};
    // Set back first, since the refused call must leave it alone even though it fills in the cell.
    newPos = Vec3(-1);
    EXPECT_FALSE(manager.TryUpdateOccupiedCell(outside, newPos, cell));
    EXPECT_EQ(cell, grid.GetCellPosition(outside));
    EXPECT_EQ(newPos, Vec3(-1));
}

TEST_F(PomblesLife, ABubbleShownAgainHidesItsDurationAndDelayAfterTheNewerShow) {
    Enter({{.type = PinkyHeart, .adults = 1}});
    CharControllerBase& talker = *Live()[0];
    Place(talker, 0);
    TalkBubble& bubble = talker.TalkBubble();
    const Node& pivot = *bubble.GetNode().Find("Bubble");
    const auto isHidden = [&] { return !pivot.IsActiveSelf(); };

    bubble.ShowGenericBubble(BubbleBaseType::Talk, BubbleTypeShared::Heart, 1);
    _app.Wait(0.8F);
    // Shown 0.8 s after the first, with 0.5 s of delay and 1 s of duration, so it is due to hide
    // 1.5 s from here. The first one's hide would fall 0.2 s from here, within the delay. The
    // waits of 0.3 and 1.1 s add up to 1.4 s, when the bubble must still be at full size.
    bubble.ShowGenericBubble(BubbleBaseType::Talk, BubbleTypeShared::EmotionHappy, 1, 0.5F);
    _app.Wait(0.3F);
    EXPECT_LT(pivot.LocalScale().x, 0.01F) << "still waiting out its delay";
    // The first show's hide was due long ago; the second one's is due at 1.5 s.
    _app.Wait(1.1F);
    EXPECT_EQ(pivot.LocalScale().x, 1);
    EXPECT_TRUE(_app.WaitUntil(isHidden, 1.5F));

    // With no duration given, the default one holds.
    bubble.ShowGenericPositiveBubble(BubbleBaseType::Think);
    // A tenth of a second before the default runs out the bubble is still at full size, and it has
    // to be gone within 1.5 s of that.
    _app.Wait(TalkBubble::DEFAULT_BUBBLE_DURATION - 0.1F);
    EXPECT_EQ(pivot.LocalScale().x, 1);
    EXPECT_TRUE(_app.WaitUntil(isHidden, 1.5F));
}

TEST_F(PomblesLife, EveryPictureOfEveryAreaAndEveryEmotionShowsWithinTheBubble) {
    Enter({{.type = PinkyHeart, .adults = 1}});
    CharControllerBase& thinker = *Live()[0];
    Place(thinker, 0);
    TalkBubble& bubble = thinker.TalkBubble();
    Node& pivot = *bubble.GetNode().Find("Bubble");
    const Node& outline = *bubble.GetNode().FindDeep("Outline");
    const Node& picture = *bubble.GetNode().FindDeep("Picture");
    // Two opposite corners give the box in the world as long as the node is neither turned nor
    // mirrored.
    const auto worldBounds = [](const Node& node) {
        const Bounds local = *node.Get<SpriteRenderer>()->LocalBounds();
        return Bounds{node.LocalToWorld(local.min), node.LocalToWorld(local.max)};
    };
    const auto expectWithin = [&](std::string_view name) {
        SCOPED_TRACE(name);
        // As grown, before the character's own life can change the bubble.
        pivot.SetLocalScale(1);
        // A failed ASSERT leaves just this lambda, so after a wrong picture the loops below go on
        // with the next name.
        ASSERT_EQ(picture.Get<SpriteRenderer>()->GetSprite().Name(), name);
        const Bounds room = worldBounds(outline);
        const Bounds shown = worldBounds(picture);
        // Each edge has to lie strictly inside the outline, in x and y alone. At the other
        // extreme, the picture's longer side must be over 0.3 of the outline's: more than 0.6 for
        // an outline of 2.
        EXPECT_TRUE(glm::all(glm::greaterThan(Vec2(shown.min), Vec2(room.min))) &&
                    glm::all(glm::lessThan(Vec2(shown.max), Vec2(room.max))))
            << fmt::format("({}, {})-({}, {}) in ({}, {})-({}, {})", shown.min.x, shown.min.y, shown.max.x, shown.max.y,
                           room.min.x, room.min.y, room.max.x, room.max.y);
        // Not lost in it either.
        EXPECT_GT(std::max(shown.Size().x, shown.Size().y), 0.3F * std::max(room.Size().x, room.Size().y));
    };

    // The bubble keeps the data it is given, for as long as the character lives.
    static std::deque<bubbles::HubData> singles;
    for (const HubAreaType area : ValuesOf<HubAreaType>()) {
        const bubbles::HubData topics = TopicsOf(area);
        for (const auto& [topic, pictures] : topics.BubbleContentMap()) {
            for (const std::string& name : pictures.Sprites()) {
                ASSERT_TRUE(Sprite::Exists(name)) << name;
                // Data with a single picture leaves no choice of what is shown, so each name can
                // be checked by itself.
                bubble.Init(singles.emplace_back(std::vector{bubbles::HubDataEntryList(topic, {name})}));
                bubble.ShowAreaBubble(BubbleBaseType::Think, topic);
                expectWithin(name);
            }
        }
    }
    for (const BubbleTypeShared emotion : ValuesOf<BubbleTypeShared>()) {
        bubble.ShowGenericBubble(BubbleBaseType::Talk, emotion);
        expectWithin(fmt::format("talk/{}", emotion));
    }
}

TEST_F(PomblesLife, TheRippleFadesFromTheMiddleOfThePoolToNineTenthsOfItsHalfWidth) {
    Enter({{.type = PinkyHeart, .adults = 1}});
    CharControllerBase& wader = *Live()[0];
    Place(wader, 0);
    // It has to stay put, as the pools are laid out around the position that is read once below.
    wader.StopAndPauseMove(true);
    const engine::SpriteRenderer& ripple = wader.Effects().Ripple();
    const engine::Vec3 middle = wader.Position();
    // The half-width is 2, so the ripple is gone at 1.8 from the middle.
    for (const auto& [offset, alpha] : std::vector<std::pair<float, float>>{{0, 1}, {0.9F, 0.5F}, {1.8F, 0}, {3, 0}}) {
        // The pool is shifted, not the character. The expected alpha is 1 - offset / 1.8 and not
        // below 0: an offset of 0.9 gives 0.5, and 3 gives 0, though that is past the pool's edge.
        wader.OnBeachPoolEnter(engine::Bounds::Around(middle + engine::Vec3(offset, 0, 0), {4, 1, 3}));
        _app.Step();
        EXPECT_NEAR(ripple.Alpha(), alpha, 0.02F) << offset;
    }
    wader.OnBeachPoolExit();
    _app.Step();
    EXPECT_EQ(ripple.Alpha(), 0) << "out of the water";
}

TEST_F(PomblesLife, MoreSavedThanTheGridCanHoldIsWarnedOf) {
    Enter({{.type = PinkyHeart, .blobs = 300}});
    // The match ends at the slash, so the test does not depend on how many the grid can hold.
    EXPECT_TRUE(test::WasLogged("Too many pombles: 300 /"));
}

TEST_F(PomblesLife, ASmallDeviceStashesTheSurplusAndFreesItsCells) {
    // Set before the area loads, since the memory decides how many are brought to life: ten of the
    // fourteen here. The other four are stashed but still counted.
    Device::SetMemoryMegabytes(1000);
    Enter({{.type = PinkyHeart, .blobs = 14}});
    auto& manager = The<PomblesManager>();
    EXPECT_EQ(Live().size(), 10);
    EXPECT_EQ(manager.PomblesCount(), 14);

    // All in sight: the surplus one is marked, and goes once it has left the screen.
    for (CharControllerBase* blob : Live()) {
        Place(*blob, Random::Range(-4.0F, 2.0F));
    }
    _app.Step(2);
    // An eleventh alive is one too many. With everybody in view none may vanish on the spot, so
    // one is just marked for later.
    manager.SpawnNewBlob(PinkyHeart, {0, 0, 11});
    const auto marked = std::ranges::find_if(Live(), &CharControllerBase::IsToBeStashed);
    ASSERT_NE(marked, Live().end());
    // At x 21 it is out of view. The iterator points into the live list, so it is used before the
    // frames in which the character is taken out of that list.
    Place(**marked, 21, 9);
    _app.Step(2);
    EXPECT_EQ(Live().size(), 10);
    EXPECT_EQ(manager.PomblesCount(), 15);
    EXPECT_EQ(CharsData().BlobCount(PinkyHeart), 15);
    IGridSystem& grid = The<GridSystem>();
    EXPECT_FALSE(grid.TryGetCell(grid.GetCellPosition({21, 0, 9}))->isOccupied);

    // A merge makes room, and the pooled object comes back as good as new.
    ASSERT_TRUE(manager.MergePombles(
        *Live()[0], *Live()[1], [](auto&, auto&) {}, [](MergeResult) {}));
    _app.Wait(1);
    // Two of the ten merge into one, which leaves nine alive, and one of the five stashed comes
    // back to fill the tenth place. In total, fifteen become fourteen.
    EXPECT_EQ(Live().size(), 10);
    EXPECT_EQ(manager.PomblesCount(), 14);
    for (CharControllerBase* one : Live()) {
        // Neither a tint nor a disabled collider may be left over from a merge or from being
        // stashed.
        EXPECT_EQ(one->Animator().SpineRenderer().OverlayColor().a, 0);
        EXPECT_TRUE(one->IsInteractableColliderEnabled());
    }
    grid.UpdateCurrentGridSize(50);
    EXPECT_LE(grid.GetCellsCount(true), 10);
}

TEST_F(PomblesLife, ASavedCrowdTwiceTheGridIsReportedThoughOnlyAFewComeToLife) {
    // Home's start-up grid has 15 x 5 cells; the device keeps ten alive.
    Device::SetMemoryMegabytes(1000);
    // One more than twice the 75 cells, so even two for each cell would not take them in.
    Enter({{.type = PinkyHeart, .blobs = 151}});
    EXPECT_EQ(Live().size(), 10);
    // The warning goes by the number saved, not by the ten alive, and it must come exactly once.
    EXPECT_EQ(test::CountLogged("Too many pombles: 151 / 75"), 1);
}

} // namespace
} // namespace lumbrook::hub
