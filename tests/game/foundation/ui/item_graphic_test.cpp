/*
 * Checks that one item slot shows either a flat sprite or a skeleton skin, decided only by what
 * its data was built from. The slot has a child node for each kind, and exactly one of the two has
 * to be active after each change.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/ui/item_graphic.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using namespace engine;

TEST(ItemGraphic, ShowsASpriteOrASkinByWhatItsDataWasMadeFrom) {
    const ItemGraphicData skin(CharacterSkinsConfig::GetSkinName(PombleType::Clover, HubAreaType::Home));
    const ItemGraphicData picture(Sprite("ui/card"));
    EXPECT_EQ(skin.GraphicType(), ItemGraphicType::Spine);
    EXPECT_EQ(picture.GraphicType(), ItemGraphicType::Sprite);
    EXPECT_TRUE(picture.SpineSkinName().empty());

    ui::Canvas& canvas = ui::AddCanvas(test::AddNode());
    ItemGraphic& slot = ui::AddRect(canvas, {.name = "Slot", .size = {100, 100}}).GetNode().Add<ItemGraphic>();
    // The picture comes twice so that the switch is tried in both directions: the last pass has to
    // hide the skeleton that the middle pass showed, and the skin name has to be empty again.
    for (const ItemGraphicData* data : {&picture, &skin, &picture}) {
        slot.SetGraphic(*data);
        const bool isSprite = data == &picture;
        EXPECT_EQ(slot.GetNode().Find("Sprite")->IsActiveSelf(), isSprite);
        EXPECT_EQ(slot.GetNode().Find("Skeleton")->IsActiveSelf(), !isSprite);
        EXPECT_EQ(slot.Data().SpineSkinName(), data->SpineSkinName());
    }
    slot.SetData(skin);
    EXPECT_EQ(&slot.Graphic(), slot.GetNode().Find("Skeleton")->Get<SkeletonRenderer>());
}

} // namespace
} // namespace lumbrook
