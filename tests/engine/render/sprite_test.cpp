/*
 * Checks that a baked sprite is found by name with its bounds, and that missing names and
 * undecodable bytes give an empty result.
 */
#include "engine/render/sprite.hpp"

#include "engine/render/texture.hpp"
#include "tests/support/logs.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteTest, ABakedSpriteHasYUpAndAMissingOneIsNamedInAnError) {
    const Sprite limb = "bench/limb";
    EXPECT_EQ(limb.Min(), Vec2(-16, -4));
    EXPECT_EQ(limb.Max(), Vec2(16, 28));

    test::ExpectError("bench/nothing");
    EXPECT_FALSE(Sprite("bench/nothing"));
    EXPECT_FALSE(Sprite(""));
}

TEST(SpriteTest, BytesThatAreNoPictureGiveNoTexture) {
    // The last one opens with a genuine PNG signature, so checking the first bytes alone would
    // accept it.
    for (const std::string_view bytes : {"", "<html>Not found</html>", "\x89PNG\r\n\x1a\ncut short"}) {
        EXPECT_FALSE(Texture::Decode(bytes));
    }
}

} // namespace
} // namespace engine
