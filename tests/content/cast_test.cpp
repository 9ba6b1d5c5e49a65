/*
 * Checks the figures' rigs against what the game's code expects of them: animation names, tracks,
 * durations, events, skins and sprites. Most tests walk through the values of an enum, so a new
 * key without its artwork fails here. The helpers look up an animation or pose a bare skeleton,
 * and the last test runs a whole figure in a scene. The name lists are regular expressions that
 * record the allowed exceptions.
 */
#include "engine/render/draw_list.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/hub/characters/animation/char_animations.hpp"
#include "tests/support/frames.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

namespace lumbrook::hub {
namespace {

using namespace engine;

const Rig& Adult() {
    return Rig::Load("cast/adult");
}

const Rig& Blob() {
    return Rig::Load("cast/blob");
}

// The pattern has to cover the whole name: `Happy` does not match a longer name that begins with
// it.
bool Matches(std::string_view name, const std::string& pattern) {
    return std::regex_match(std::string(name), std::regex(pattern));
}

// Throws instead of returning null, so that a missing animation ends the test with a message that
// names both it and the rig. The reference points into the rig.
const Animation& AnimationOf(const Rig& rig, const std::string& name) {
    const Animation* animation = rig.FindAnimation(name);
    return animation ? *animation : throw std::runtime_error(rig.name + " lacks " + name);
}

std::vector<std::string> EventsOf(const Animation& animation) {
    std::vector<std::string> names;
    for (const Animation::Cue& cue : animation.events) {
        names.push_back(cue.name);
    }
    return names;
}

/// The sprites that a figure shows a third of the way into an animation.
std::vector<std::string> Shown(const Rig& rig, const Skin& skin, const std::string& animation) {
    Skeleton skeleton(rig);
    skeleton.SetSkin(skin);
    // The entry that `Play` returns gives the length, so a three-second animation is looked at
    // after one second.
    skeleton.Advance(skeleton.Tracks().Play(0, animation, false).Duration() / 3);
    std::vector<std::string> sprites;
    for (const Skeleton::Piece& piece : skeleton.Pieces()) {
        // Pieces whose attachment has no existing sprite are left out, so callers count only real
        // pictures.
        if (const std::string& sprite = skeleton.AttachmentOf(piece.picture).sprite; Sprite::Exists(sprite)) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

TEST(CastTest, EveryPlayedKeyHasItsAnimationOnItsTrack) {
    // Keys that are exempt from having an animation at all.
    const std::string neverPlayed =
        "Duster.*|IdleSit.*|Happy|Panting.*|BroomIdleStandFront|InAir02|RollRight01|BumpInto.*01";
    // Keys that the adult must have but the blob may lack.
    const std::string adultsOnly = "Broom.*|TryOpenGift.*|IdleBlowBubbles.*|Idle(Left|Right)0.|Pose.|Dance([6-9]|10)|"
                                   "SwingLeft|SleepSittingLeft02|DrinkCoconutSitting";
    // The first matching row decides, so the order matters: `BroomWalkLeft` is movement, while
    // `Dance9` misses the first row and falls through to `Full`. The last row matches every name,
    // so the search below always finds one and its result can be dereferenced.
    const std::pair<const char*, CharAnimationTracks> tracks[] = {
        {".*(Walk|Run).*|Rotate.*|Dance[1-8]", CharAnimationTracks::Movement},
        {"Talk.|.*Head", CharAnimationTracks::Emotion},
        {"Hearts", CharAnimationTracks::Particles},
        {".*", CharAnimationTracks::Full},
    };
    for (const CharAnimations key : ValuesOf<CharAnimations>()) {
        const std::string name(NameOf(key));
        if (Matches(name, neverPlayed)) {
            continue;
        }
        const int track =
            static_cast<int>(std::ranges::find_if(tracks, [&](auto row) { return Matches(name, row.first); })->second);
        EXPECT_EQ(AnimationOf(Adult(), name).track, track) << name;
        if (!Matches(name, adultsOnly)) {
            EXPECT_EQ(AnimationOf(Blob(), name).track, track) << name;
        }
    }
    // A mirrored animation must last exactly as long as its model.
    for (const std::string name : {"BroomStart", "BroomTransition"}) {
        EXPECT_EQ(AnimationOf(Adult(), name + "Mirrored").duration, AnimationOf(Adult(), name).duration);
    }
    // For the capsule and the hand only the presence of the names is checked, not their tracks.
    for (const char* name : {"Idle01", "Idle02", "Click01", "Click02", "Click03", "Open", "OpenFadeFast"}) {
        EXPECT_TRUE(Rig::Load("cast/capsule").FindAnimation(name)) << name;
    }
    for (const char* name : {"Brush", "Idle", "Mash", "Swipe", "Tap"}) {
        EXPECT_TRUE(Rig::Load("cast/hand").FindAnimation(name)) << name;
    }
}

// These limits tie the artwork to timings that lie outside it, so an animation that is retimed or
// loses an event fails here even if it still looks right.
TEST(CastTest, AnimationsKeepTheTimesAndEventsThatTheRulesCountOn) {
    for (const std::string side : {"Left", "Right"}) {
        for (const char* number : {"01", "02"}) {
            const Animation& blowing = AnimationOf(Adult(), "IdleBlowBubbles" + side + number);
            EXPECT_LE(blowing.duration, 6.7f);
            EXPECT_EQ(EventsOf(blowing), (std::vector<std::string>{"blowBubblesStart", "blowBubblesEnd"}));
        }
        EXPECT_GT(AnimationOf(Adult(), "BroomSweat" + side).duration, 0.8f);
    }
    for (const Rig* rig : {&Adult(), &Blob()}) {
        // A ratio, so both may be retimed together: with a merge of one second, `InAir01` must
        // last longer than 0.27 seconds.
        EXPECT_GT(AnimationOf(*rig, "InAir01").duration, 0.27f * AnimationOf(*rig, "OverlapMerge").duration);
        EXPECT_EQ(EventsOf(AnimationOf(*rig, "TreeSleep02")), std::vector<std::string>{"sneeze"});
        EXPECT_NE(rig->FindBone("base"), Rig::NONE);
        EXPECT_NE(rig->FindSlot("shadow"), Rig::NONE);

        // Nothing ever clears the hearts' track.
        Skeleton skeleton(*rig);
        const std::size_t without = skeleton.Pieces().size();
        // Advancing by the whole duration lands on the final pose, which must show as many pieces
        // as before the hearts began.
        skeleton.Advance(skeleton.Tracks().Play(3, "Hearts", false).Duration());
        EXPECT_EQ(skeleton.Pieces().size(), without);
    }
    EXPECT_EQ(AnimationOf(Rig::Load("cast/capsule"), "OpenFadeFast").events.size(), 1U);
}

// Looks for bone channels whose value at 1 differs from that at 0. An animation with such a jump
// has to be on the list of those played once, but a listed one need not jump.
TEST(CastTest, LoopsEndWhereTheyStart) {
    const std::string playedOnce =
        "Hearts|OnDrop|Broom(Start|Transition).*|BroomSweat.*|BroomEnd|Eat.*|BasketballThrow.*|"
        "BumpInto.*|DiscoBallSit01|TryOpenGift.*";
    for (const Rig* rig : {&Adult(), &Blob()}) {
        for (const Animation& animation : rig->animations) {
            for (const Channel& channel : animation.channels) {
                // Floating signs start afresh while they are invisible.
                if (channel.IsOfSlot() || rig->bones[channel.target].name.starts_with("fx") ||
                    std::abs(std::remainder(channel.At(1) - channel.At(0), 360.0f)) < 0.01f) {
                    continue;
                }
                EXPECT_TRUE(Matches(animation.name, playedOnce))
                    << rig->name << " " << animation.name << " jumps at " << rig->bones[channel.target].name;
            }
        }
    }
}

TEST(CastTest, EveryKindLooksLikeItselfAtEveryAge) {
    const std::tuple<const Rig*, const char*, const char*> ages[] = {
        {&Adult(), "Idle", "_adult"}, {&Blob(), "Idle", "_blob"}, {&Rig::Load("cast/capsule"), "Idle01", "_capsule"}};
    using enum PombleType;
    // Each kind is tried with the skin of the area listed here, so a new kind must be added by
    // hand to be covered.
    const std::map<HubAreaType, std::vector<PombleType>> homes = {
        {HubAreaType::Home, {PinkyHeart, Clover, Bubbles, Scientist, Spark}},
        {HubAreaType::Yard, {Cloudy, Bounce, Blossom, Acorn, Firefly}},
        {HubAreaType::Beach, {Wavie, Fin, Bloom, Octo, Midnight}}};
    for (const auto& [area, kinds] : homes) {
        for (const PombleType kind : kinds) {
            const std::string name(NameOf(kind));
            for (const auto& [rig, idle, portrait] : ages) {
                const auto shown =
                    Shown(*rig, Skin().Add(rig->FindSkin(CharacterSkinsConfig::GetSkinName(kind, area))), idle);
                // Exactly one crest: none would mean a wrong or empty skin, and two a doubled
                // attachment.
                EXPECT_EQ(std::ranges::count(shown, "cast/" + name + "_crest"), 1) << name << portrait;
                EXPECT_TRUE(Sprite::Exists("portraits/" + name + portrait)) << name << portrait;
            }
            // The capsule must have the skin named for `Home` for kinds of the other areas as
            // well.
            EXPECT_TRUE(Rig::Load("cast/capsule").FindSkin(CharacterSkinsConfig::GetSkinName(kind, HubAreaType::Home)))
                << name;
        }
    }
}

// Maps each skin to an animation in which it should be visible. A skin passes if the figure then
// shows more sprites than the bare figure at the same moment.
TEST(CastTest, EveryFoodClothAndItemShowsWhenItIsUsed) {
    std::map<std::string, std::string> uses;
    for (const FoodTypes food : ValuesOf<FoodTypes>()) {
        uses[CharacterSkinsConfig::GetFoodSkinName(food)] = "Eat";
    }
    for (const CharPartyCloth cloth : ValuesOf<CharPartyCloth>()) {
        uses[CharacterSkinsConfig::GetPartyClothSkinName(cloth)] = "Dance1";
    }
    for (const ItemTypes item : ValuesOf<ItemTypes>()) {
        uses[CharacterSkinsConfig::GetItemSkinName(item)] = "Dance1";
    }
    // These two replace the `Dance1` entries that the loop has just made, so they must come after
    // it. Both items are looked for in animations of their own.
    uses[CharacterSkinsConfig::GetItemSkinName(ItemTypes::Broom)] = "BroomWalkLeft";
    uses[CharacterSkinsConfig::GetItemSkinName(ItemTypes::BubbleMaker)] = "IdleBlowBubblesLeft01";
    for (const Rig* rig : {&Adult(), &Blob()}) {
        for (const auto& [skin, animation] : uses) {
            // A rig without the animation is skipped, which lets the blob do without those that
            // only adults need.
            if (rig->FindAnimation(animation)) {
                EXPECT_GT(Shown(*rig, Skin().Add(rig->FindSkin(skin)), animation).size(),
                          Shown(*rig, {}, animation).size())
                    << rig->name << " " << skin;
            }
        }
    }
}

// Sets up the figure on an inactive node, to show that neither the renderer nor its follower
// depends on the node being active at that time.
TEST(CastTest, AFigureSetUpWhileInactivePlaysInOneBatchAndCarriesItsFollowers) {
    Node& node = test::AddNode();
    node.SetActive(false);
    node.SetPosition({5, 0, 0});
    auto& figure = node.Add<SkeletonRenderer>(SkeletonRenderer::Definition{"cast/adult", "Yard/Acorn", "Jump"});
    Node& glow = test::AddNode("Glow");
    glow.Add<BoneFollower>(BoneFollower::Definition{&figure, "base"});
    test::StepFrames(10);
    // While the figure is inactive, the follower rests at the node's own position.
    EXPECT_EQ(glow.Position(), Vec3(5, 0, 0));

    node.SetActive(true);
    // A little past the middle of the jump, the base bone should be about 0.46 above the ground,
    // and the glow with it. The height of the bounds may lie between 2.4 and 3.2.
    test::StepSeconds(figure.DurationOf("Jump") * 0.56f);
    EXPECT_NEAR(glow.Position().y, 0.46f, 0.02f);
    EXPECT_NEAR(figure.WorldBounds().Size().y, 2.8f, 0.4f);

    DrawList list;
    figure.Draw(list);
    // More than one batch would mean that the figure's pieces can no longer be drawn together.
    EXPECT_EQ(list.Batches().size(), 1U);
}

} // namespace
} // namespace lumbrook::hub
