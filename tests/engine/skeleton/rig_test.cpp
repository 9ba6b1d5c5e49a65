/*
 * Checks the rig language from its text to the finished pose. Small rigs are parsed from literals,
 * put into a Skeleton, and judged by where bones stand, which sprites show and in what order, or
 * the message of the RigError thrown. Tracks start an animation, Advance moves time on, and the
 * getters then show the result.
 */
#include "tests/engine/skeleton/rig_fixture.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::PlaceOf;
using test::RigOf;

// Keeps the order of Pieces, so one comparison covers both which pictures show and how they are
// stacked.
std::string SpritesOf(Skeleton& skeleton) {
    std::string sprites;
    for (const Skeleton::Piece& piece : skeleton.Pieces()) {
        sprites += skeleton.AttachmentOf(piece.picture).sprite + ";";
    }
    return sprites;
}

// At takes a fraction of the animation, not seconds. The animation lasts 2 seconds, so the key at
// 1.5s lies at 0.75, and 0.625 is halfway between the keys .5:4 and 1.5s:8, which gives 6.
TEST(RigTest, CurvesHaveTheirValues) {
    const struct {
        const char* curve;
        float time;
        float expected;
    } cases[] = {
        {"-2*3/4", 0.3f, -1.5f},       {"0 30 10", 0.75f, 20},       {".5:4 1.5s:8:linear", 0.625f, 6},
        {"0:1 .5:9:step", 0.49f, 1},   {"wave 5 x2", 0.125f, 5},     {"wave 5 @.25", 0, -5},
        {"hop 20 in=.5,1", 0.75f, 20}, {"0 8 ease=linear x2", 1, 8}, {"20 + wave 8 * 0 1 ease=linear", 0.25f, 22},
        {"1\n  b x 2", 0, 3},
    };
    for (const auto& [curve, time, expected] : cases) {
        // The curve ends the text, so a case may carry a line feed and add a second line for the
        // same channel; the values 1 and 2 then add up to 3.
        const Rig rig = RigOf(std::string("bone b root\nanim a 2\n  b x ") + curve);
        EXPECT_NEAR(rig.animations[0].channels[0].At(time), expected, 0.001) << curve;
    }
}

TEST(RigTest, PairsFragmentsAndMirrorsExpand) {
    const Rig rig = RigOf(R"(
include extra
bone arm~ root -10 0
bone hand~ arm~ -5 0   # on the arm of its own side
anim "Reach <Left|Right>" 1 track=2
  for property,amount in x,3 y,-4
    use move armL {property} {amount}
)",
                          "def move bone property amount\n  {bone} {property} -{amount}");
    Skeleton skeleton(rig);
    skeleton.Tracks().Play(0, "Reach Right", false);
    EXPECT_EQ(PlaceOf(skeleton, "handL"), Vec2(-15, 0));
    // The right side mirrors x: 10 for the arm plus 5 for the hand. The fragment negates its
    // amount, giving x -3 and y 4 for armL, and the Right variant mirrors that to x 3 for armR,
    // hence 18 and 4.
    EXPECT_EQ(PlaceOf(skeleton, "handR"), Vec2(18, 4));
    EXPECT_EQ(rig.FindAnimation("Reach Right")->track, 2);
}

TEST(RigTest, SkinsLayerAndAnimationsSwapAndReorderPictures) {
    const Rig rig = RigOf(R"(
sprites art
part head root 0 0
part hat head 0 10
skin default
  hat cap
skin Crowned
  hat other/crown
  bone hat y=5
skin Blue
  head blue
anim Doff 1
  hat order -1
  head show head -
)");
    Skeleton skeleton(rig);
    EXPECT_EQ(SpritesOf(skeleton), "art/head;art/cap;");
    // Skins layer over the default one, and a name that is not found adds nothing. Crowned also
    // shifts the hat bone by 5, from 10 to 15.
    skeleton.SetSkin(Skin().Add(rig.FindSkin("Blue")).Add(rig.FindSkin("Missing")).Add(rig.FindSkin("Crowned")));
    EXPECT_EQ(SpritesOf(skeleton), "art/blue;other/crown;");
    EXPECT_EQ(PlaceOf(skeleton, "hat").y, 15);

    skeleton.Tracks().Play(0, "Doff", false);
    EXPECT_EQ(SpritesOf(skeleton), "other/crown;art/blue;");
    skeleton.Advance(0.5f);
    // The two values of show share the one second, so at 0.5 the dash has emptied the head slot.
    EXPECT_EQ(SpritesOf(skeleton), "other/crown;");
    skeleton.SetSlotVisible(rig.FindSlot("hat"), false);
    EXPECT_EQ(SpritesOf(skeleton), "");
}

TEST(RigTest, ATrailingBoneLagsAndSettles) {
    const Rig rig = RigOf("bone crest root trail=0,100\nbone tip crest 0 100");
    Skeleton skeleton(rig);
    PlaceOf(skeleton, "tip");
    skeleton.Carry({20, 0});
    skeleton.Advance(1.0f / 60);
    // The rig was carried 20 to the right, and the tip stays behind by more than half of that.
    EXPECT_LT(PlaceOf(skeleton, "tip").x, -10);
    // Ninety frames of 1/60 second give the bone 1.5 seconds to come to rest.
    for (int frame = 0; frame < 90; ++frame) {
        skeleton.Advance(1.0f / 60);
        skeleton.Pieces();
    }
    EXPECT_NEAR(PlaceOf(skeleton, "tip").x, 0, 0.1);
}

TEST(RigTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nbone a nowhere", "test.rig:2: unknown bone nowhere"},
        {"part a root 1", "test.rig:1: the line ends too soon"},
        {"bone a root 1 two", "test.rig:1: 'two' is not a number"},
        {"slot a root b rotation=3", "test.rig:1: unexpected 'rotation=3'"},
        {"anim a 1\n  root alpha 1", "test.rig:2: unknown slot root"},
        {"anim a 1\n  root x .5:1 .2:0", "test.rig:2: the key .2:0 is out of order"},
        {"anim a 1\nanim a 2", "test.rig:2: there is already an animation a"},
        {"def a\n  use a\nuse a", "test.rig:2: a fragment or file takes itself in"},
        {"include gone", "test.rig:1: cannot read gone.inc"},
    };
    for (const auto& [text, message] : cases) {
        try {
            RigOf(text);
            // Reached only when the parser threw nothing.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const RigError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

} // namespace
} // namespace engine
