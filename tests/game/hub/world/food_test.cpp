#include "game/hub/world/food/food_item.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

using namespace engine;

Sprite Picture(Vec2 size) {
    return Sprite(Sprite::Definition{.name = "food", .min = -size / 2.0F, .max = size / 2.0F});
}

TEST(FoodItem, AFoodIsDrawnAsTallAsItsPictureIsWide) {
    struct Case {
        Vec2 size;
        float drawnHeight;
    };
    for (const Case& c :
         {Case{{130, 130}, 1}, Case{{130, 65}, 1}, Case{{65, 130}, 0.5F}, Case{{80, 100}, 80.0F / 130}}) {
        const float scale = FoodItem::GetSpriteScale(Picture(c.size));
        EXPECT_NEAR(c.size.y / ART_UNITS_PER_WORLD_UNIT * scale, c.drawnHeight, 1e-5F) << c.size.x << "x" << c.size.y;
    }
}

} // namespace
} // namespace lumbrook::hub
