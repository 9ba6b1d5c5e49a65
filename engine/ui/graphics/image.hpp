#pragma once

#include "engine/render/sprite_shape.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "engine/ui/layout/layout.hpp"

#include <functional>

namespace engine::ui {

/// A sprite over a rectangle; with none, the plain colour.
class Image final : public Graphic, public ContentSize {
public:
    /// A sprite with a border is sliced, unless told otherwise.
    explicit Image(Sprite sprite = {}, Color color = {});

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    /// Shows a whole texture: a download or a video's frames.
    void SetTexture(std::shared_ptr<Texture> texture) { SetSprite(Sprite::FromTexture(std::move(texture))); }
    const Texture* GetTexture() const { return _sprite.GetTexture(); }

    /// `scale` sizes borders and tiles. At 1, the caps of a sprite sliced along one axis follow its thickness.
    void SetMode(SpriteMode mode, float scale = 1);
    /// Fits the sprite into the rectangle without distorting it.
    void SetKeepsAspect(bool keepsAspect) { _keepsAspect = keepsAspect; }
    bool KeepsAspect() const { return _keepsAspect; }

    float FillAmount() const { return _shape.fillAmount; }
    void SetFillAmount(float amount) { _shape.fillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod method, float startAngle = 0);

    /// Multiplies the colour, apart from it: a button's pressed or disabled look.
    void SetShade(Color shade) { _shade = shade; }
    /// May change the vertices each time before they are drawn, for example to colour each corner.
    void SetMeshEffect(std::function<void(Mesh&)> effect) { _meshEffect = std::move(effect); }

    /// The triangles in the node's space; valid until the next image is asked.
    const Mesh& BuildMesh() const;
    float PreferredSize(Axis axis) const override { return _sprite.Size()[axis]; }

private:
    void Emit(DrawList& list) override;

    Sprite _sprite;
    SpriteShape _shape{.mode = SpriteMode::Sliced};
    bool _keepsAspect = false;
    Color _shade;
    std::function<void(Mesh&)> _meshEffect;
};

} // namespace engine::ui
