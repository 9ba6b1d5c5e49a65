#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/rect_transform.hpp"

#include <string>

namespace engine {
class Renderer;
class SkeletonRenderer;
namespace ui {
class Image;
}
} // namespace engine

namespace lumbrook {

enum class ItemGraphicType { Sprite, Spine };

/// An item's look: a sprite, or else the name of a skin.
class ItemGraphicData {
public:
    ItemGraphicData() = default;
    explicit ItemGraphicData(engine::Sprite sprite) : _sprite(std::move(sprite)) {}
    explicit ItemGraphicData(std::string spineSkinName) : _spineSkinName(std::move(spineSkinName)) {}

    const engine::Sprite& Sprite() const { return _sprite; }
    const std::string& SpineSkinName() const { return _spineSkinName; }
    ItemGraphicType GraphicType() const { return _sprite ? ItemGraphicType::Sprite : ItemGraphicType::Spine; }

private:
    engine::Sprite _sprite{};
    std::string _spineSkinName{};
};

/// One slot of the interface that shows an item, fitted into its node's rectangle as that is when it is added.
class ItemGraphic final : public engine::ui::WithRect<> {
public:
    /// Skins are shown on this rig, which stands on its origin and is `rigHeight` art units tall.
    explicit ItemGraphic(std::string_view rig = "cast/capsule", float rigHeight = 125);

    engine::ui::RectTransform& RectTransform() const { return GetRect(); }
    void SetGraphic(ItemGraphicData data);
    const ItemGraphicData& Data() const { return _data; }
    /// Only remembers it; `SetGraphic` shows it.
    void SetData(ItemGraphicData data) { _data = std::move(data); }
    /// Whichever of the two shows the data, to fade or tint it.
    engine::Renderer& Graphic() const;
    engine::SkeletonRenderer& SkeletonGraphic() const { return _skeletonGraphic; }

private:
    engine::ui::Image& _staticGraphic;
    engine::SkeletonRenderer& _skeletonGraphic;
    ItemGraphicData _data;
};

} // namespace lumbrook
