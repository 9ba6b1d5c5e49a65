/*
 * Shows one item as either a picture or a skeleton figure. Both are built once as children and
 * stay hidden until `SetGraphic` stores the data, fills the matching child and switches the other
 * off.
 */
#include "game/foundation/ui/item_graphic.hpp"

#include "engine/skeleton/skeleton_renderer.hpp"
#include "game/foundation/ui/ui_kit.hpp"

namespace lumbrook {

using namespace engine;

// The figure is scaled once, from the height at this moment: a slot 250 high with a rig of 125
// gives 2.
ItemGraphic::ItemGraphic(std::string_view rig, float rigHeight)
    : _staticGraphic(
          ui::AddImage(GetNode(), {.name = "Sprite", .anchor = ui::Fill, .keepsAspect = true, .blocksTouches = false})),
      _skeletonGraphic(kit::AddFigure(
          GetNode(), {.name = "Skeleton", .rig = rig, .anchor = ui::Bottom, .scale = GetRect().Height() / rigHeight})) {
    _staticGraphic.GetNode().SetActive(false);
    _skeletonGraphic.GetNode().SetActive(false);
}

void ItemGraphic::SetGraphic(ItemGraphicData data) {
    SetData(std::move(data));
    const bool isSprite = _data.GraphicType() == ItemGraphicType::Sprite;
    if (isSprite) {
        _staticGraphic.SetSprite(_data.Sprite());
    } else {
        _skeletonGraphic.SetSkin(_data.SpineSkinName());
        _skeletonGraphic.SetToSetupPose();
    }
    _staticGraphic.GetNode().SetActive(isSprite);
    _skeletonGraphic.GetNode().SetActive(!isSprite);
}

// Goes by the stored data, not by what is visible, so after `SetData` alone it may return the
// hidden child.
Renderer& ItemGraphic::Graphic() const {
    if (_data.GraphicType() == ItemGraphicType::Sprite) {
        return _staticGraphic;
    }
    return _skeletonGraphic;
}

} // namespace lumbrook
