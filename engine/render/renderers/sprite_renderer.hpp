#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite_shape.hpp"

namespace engine {

/// Sways a sprite sideways, more towards its free end.
struct Wind {
    /// How far the free end swings, in local units.
    float strength = 0.08f;
    float speed = 1;
    /// How quickly the phase changes along the sprite and from place to place.
    float waveSize = 1;
    float timeOffset = 0;
    /// Rooted at the top, not at the bottom.
    bool hangs = false;
    /// Where the sprite sways and where it keeps still: the sway at each point is scaled by the mask's brightness at
    /// the same place of its own picture, in place of the rise from the root. `maskIntensity` blends from the rise (0)
    /// to the mask alone (1); `flipMask` reads the mask upside down.
    Sprite intensityMask{};
    float maskIntensity = 0;
    bool flipMask = false;
    /// The whole sprite rocking sideways, as far at its root as at its free end, in local units.
    float sineIntensity = 0;
    /// Four ripples of rising frequency on top of the bending: their heights sideways and towards the viewer.
    Vec4 waveAlongX{0};
    Vec4 waveAlongZ{0};
};

/// Shows one cell of a sprite that is a grid of frames, counted in rows from the top left, centred on the node.
struct FlipBook {
    int columns = 1;
    int rows = 1;
    float frame = 0;
    /// Above 0 the frames advance and loop by themselves.
    float framesPerSecond = 0;
    /// Cells at the end of the grid that the loop leaves out.
    int unusedCells = 0;
};

struct SpriteRendererDefinition {
    Sprite sprite{};
    int order = 0;
    int layer = 0;
    Color color{1, 1, 1, 1};
    /// In local units; the sprite's own size if none. The pivot keeps its relative place.
    std::optional<Vec2> size{};
    SpriteMode mode = SpriteMode::Plain;
    bool flipX = false;
    Blend blend = Blend::Normal;
};

/// Draws a sprite in its node's xy plane, with the pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int order = 0);
    explicit SpriteRenderer(const SpriteRendererDefinition& definition);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Vec2 Size() const;
    void SetSize(std::optional<Vec2> size) { _size = size; }
    void SetMode(SpriteMode mode) { _shape.mode = mode; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    float FillAmount() const { return _shape.fillAmount; }
    void SetFillAmount(float amount) { _shape.fillAmount = amount; }
    void SetFillMethod(FillMethod method, float startAngle = 0);
    void SetWind(const std::optional<Wind>& wind) { _wind = wind; }
    void SetFlipBook(const std::optional<FlipBook>& flipBook) { _flipBook = flipBook; }
    /// Turns the sprite to the camera, whatever the node's rotation.
    void SetBillboard(bool billboard) { _isBillboard = billboard; }

    std::optional<Bounds> LocalBounds() const override;

private:
    void Emit(DrawList& list) override;
    Bounds Area() const;
    Vec3 FlipScale() const;

    Sprite _sprite;
    std::optional<Vec2> _size;
    SpriteShape _shape{.scale = 1 / ART_UNITS_PER_WORLD_UNIT};
    std::optional<Wind> _wind;
    std::optional<FlipBook> _flipBook;
    bool _flipX = false;
    bool _isBillboard = false;
};

/// Adds a child that shows a sprite.
SpriteRenderer& AddSprite(Node& parent, std::string_view name, const SpriteRendererDefinition& definition,
                          Vec3 position = Vec3(0));

} // namespace engine
