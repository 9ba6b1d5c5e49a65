/*
 * Turns a sprite and a rectangle into a mesh for drawing. Emit skips images with no alpha and
 * otherwise has BuildMesh work out the area, choose the mode and scale, add the shape and run the
 * mesh effect on the finished vertices.
 */
#include "engine/ui/graphics/image.hpp"

namespace engine::ui {
namespace {

/// A sprite that is sliced along one axis only, like a pill, keeps the shape of its caps at any thickness.
float CapScale(const Sprite& sprite, Vec2 size) {
    const Sprite::Border border = sprite.GetBorder();
    const bool hasSides = border.left + border.right > 0;
    const bool hasEnds = border.top + border.bottom > 0;
    // A 20 by 40 sprite with borders only at top and bottom, drawn 60 wide, gets 60 / 20 = 3 at
    // any height.
    return hasSides == hasEnds ? 1 : (size / sprite.Size())[hasSides ? Vertical : Horizontal];
}

} // namespace

Image::Image(Sprite sprite, Color color) : _sprite(std::move(sprite)) {
    SetColor(color);
}

void Image::SetSprite(Sprite sprite) {
    if (std::exchange(_sprite, std::move(sprite)).Size() != _sprite.Size()) {
        Layout::MarkDirty(GetRect());
    }
}

void Image::SetMode(SpriteMode mode, float scale) {
    _shape.mode = mode;
    _shape.scale = scale;
}

void Image::SetFillMethod(FillMethod method, float startAngle) {
    _shape.fillMethod = method;
    _shape.fillStartAngle = startAngle;
}

const Mesh& Image::BuildMesh() const {
    static Mesh mesh;
    mesh.Clear();
    Rect area = GetRect().LocalRect();
    if (area.IsEmpty()) {
        return mesh;
    }
    if (_keepsAspect && _sprite) {
        const Vec2 ratio = area.Size() / _sprite.Size();
        // The smaller ratio fits both ways: a 100 by 50 sprite in a 300 by 100 area has ratios 3
        // and 2, and becomes 200 by 100, centred.
        const Vec2 size = _sprite.Size() * std::min(ratio.x, ratio.y);
        area = Rect::FromCorners(area.Center() - size / 2.f, area.Center() + size / 2.f);
    }
    SpriteShape shape = _shape;
    shape.mode = _sprite && !_keepsAspect ? shape.mode : SpriteMode::Plain;
    if (shape.mode == SpriteMode::Sliced && shape.scale == 1) {
        shape.scale = CapScale(_sprite, area.Size());
    }
    AddSpriteShape(mesh, _sprite, area.Min(), area.Max(), shape, _shade);
    if (_meshEffect) {
        _meshEffect(mesh);
    }
    return mesh;
}

void Image::Emit(DrawList& list) {
    if (Alpha() > 0) {
        list.Add(GetTexture(), BuildMesh());
    }
}

} // namespace engine::ui
