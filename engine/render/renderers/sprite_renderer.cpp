/*
 * Builds a sprite's triangles anew at each draw, as a flip book cell, a swaying grid or a plain
 * shape. `Area` gives the rectangle around the pivot that all three fill; `Emit` then mirrors the
 * vertices and, for a billboard, swaps the node's rotation for the camera's. Motion is worked out
 * from the clock alone, so drawing advances no state. `LocalBounds` must allow for whatever `Emit`
 * may do, or sprites would be culled while still partly in view.
 */
#include "engine/render/renderers/sprite_renderer.hpp"

#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

// The sprite is cut into strips because a single quad could only shear, not bend.
constexpr int WIND_ROWS = 8;
constexpr int WIND_COLUMNS_WITH_MASK = 4;
/// Radians a second at speed 1.
constexpr float WIND_RATE = 1.6f;

Vec2 GridOf(const FlipBook& book) {
    // At least one cell each way, as the grid is divided by.
    return {std::max(book.columns, 1), std::max(book.rows, 1)};
}

void AddCell(Mesh& mesh, const Sprite& sprite, const Bounds& area, const FlipBook& book) {
    const Vec2i grid = GridOf(book);
    // Kept at 1 or more, so that `fmod` has a divisor even if every cell is marked unused.
    const int loopLength = std::max(grid.x * grid.y - book.unusedCells, 1);
    const double position = book.frame + book.framesPerSecond * static_cast<double>(Time::Now());
    // Positions below 0 show the first cell. A grid of 4 by 2 with one unused cell loops over 7,
    // so position 9.5 gives 2.5, which is cell 2.
    const int cell = static_cast<int>(std::fmod(std::max(position, 0.0), loopLength));
    // Cells count from the top but sprite fractions from the bottom, so the row is turned over: in
    // a grid of 4 by 2, cell 5 has its corner at (1, 0), the bottom row.
    const Vec2 corner(cell % grid.x, grid.y - 1 - cell / grid.x);
    mesh.AddQuad(Vec2(area.min), Vec2(area.max), sprite.UvAt(corner / Vec2(grid)),
                 sprite.UvAt((corner + 1.0f) / Vec2(grid)));
}

/// The brightness of a mask at a fraction of its picture, 0 to 1. The pictures are read once and kept.
float MaskAt(const Sprite& mask, Vec2 fraction) {
    static std::unordered_map<const Texture*, Image> pictures;
    const Texture* texture = mask.GetTexture();
    if (!texture || !texture->IsBaked()) {
        // Full brightness, so without a readable mask nothing is held still.
        return 1;
    }
    auto found = pictures.find(texture);
    if (found == pictures.end()) {
        found = pictures.emplace(texture, texture->ReadBaked()).first;
    }
    const Image& picture = found->second;
    // An empty picture stays in the map as well, so a failed read is not tried again at each
    // vertex.
    if (picture.width == 0 || picture.height == 0) {
        return 1;
    }
    const Vec2 uv = glm::clamp(mask.UvAt(fraction), Vec2(0), Vec2(1));
    // A fraction of exactly 1 would land one past the end: at width 64 it gives 64, which is
    // brought back to 63.
    const int x = std::min(static_cast<int>(uv.x * static_cast<float>(picture.width)), picture.width - 1);
    const int y = std::min(static_cast<int>(uv.y * static_cast<float>(picture.height)), picture.height - 1);
    return picture.At(x, y).r;
}

/// Four waves of rising frequency with these heights.
float Ripples(Vec4 heights, float phase) {
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
        // No wave exceeds its height, so the sum stays within the heights added together;
        // `LocalBounds` counts on that.
        sum += heights[i] * std::sin(phase * static_cast<float>(i + 1) + static_cast<float>(i));
    }
    return sum;
}

void AddSwaying(Mesh& mesh, const Sprite& sprite, const Bounds& area, const Wind& wind, float worldX) {
    const float time = (static_cast<float>(Time::Now()) + wind.timeOffset) * wind.speed * WIND_RATE;
    const bool masked = wind.intensityMask && wind.maskIntensity != 0;
    const auto vertexAt = [&](Vec2 fraction) {
        // 0 at the root and 1 at the free end.
        const float freedom = wind.hangs ? 1 - fraction.y : fraction.y;
        // Squared, so the sprite bends rather than leans: halfway along it moves a quarter as far
        // as at the end.
        float reach = freedom * freedom;
        if (masked) {
            const Vec2 onMask = wind.flipMask ? Vec2(fraction.x, 1 - fraction.y) : fraction;
            reach = Lerp(reach, MaskAt(wind.intensityMask, onMask), wind.maskIntensity);
        }
        // The place in the world shifts the phase, so that sprites side by side do not sway as
        // one.
        const float phase = time - (worldX * 0.5f + freedom) * wind.waveSize;
        // Two waves that never fall in step, so that the sway does not look mechanical.
        const float wave = 0.75f * std::sin(phase) + 0.25f * std::sin(phase * 2.3f + 1);
        // The last term is not scaled by `reach`, so it moves the root as well.
        const Vec3 sway(wave * wind.strength * reach + Ripples(wind.waveAlongX, phase) * reach +
                            wind.sineIntensity * std::sin(time),
                        0, Ripples(wind.waveAlongZ, phase) * reach);
        return Vertex{area.min + area.Size() * Vec3(fraction, 0) + sway, sprite.UvAt(fraction)};
    };
    // A mask may change across the sprite as well as up it.
    const int columns = masked ? WIND_COLUMNS_WITH_MASK : 1;
    for (int row = 0; row < WIND_ROWS; ++row) {
        const float low = static_cast<float>(row) / WIND_ROWS;
        // The same fraction as the next row's `low`, so adjoining quads get equal edge vertices
        // and no gap opens as they sway.
        const float high = static_cast<float>(row + 1) / WIND_ROWS;
        for (int column = 0; column < columns; ++column) {
            const float left = static_cast<float>(column) / static_cast<float>(columns);
            const float right = static_cast<float>(column + 1) / static_cast<float>(columns);
            mesh.AddPolygon(std::array{vertexAt({left, low}), vertexAt({left, high}), vertexAt({right, high}),
                                       vertexAt({right, low})});
        }
    }
}

// The first two columns' lengths hold the node's scale. They are kept with its position, while the
// view's axes replace its rotation.
Mat4 FacingView(const Mat4& transform, const DrawList::ViewAxes& view) {
    return {Vec4(view.right * glm::length(transform[0]), 0), Vec4(view.up * glm::length(transform[1]), 0),
            Vec4(view.forward, 0), transform[3]};
}

} // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, int order) : _sprite(std::move(sprite)) {
    SetSortingOrder(order);
}

SpriteRenderer::SpriteRenderer(const SpriteRendererDefinition& definition)
    : _sprite(definition.sprite), _size(definition.size), _flipX(definition.flipX) {
    SetSortingOrder(definition.order);
    SetSortingLayer(definition.layer);
    SetColor(definition.color);
    SetMode(definition.mode);
    SetBlend(definition.blend);
}

Vec2 SpriteRenderer::Size() const {
    // Without a size of its own it is the sprite's in world units, and for a flip book that of one
    // cell.
    return _size.value_or(_sprite.Size() / ART_UNITS_PER_WORLD_UNIT / (_flipBook ? GridOf(*_flipBook) : Vec2(1)));
}

void SpriteRenderer::SetFillMethod(FillMethod method, float startAngle) {
    _shape.fillMethod = method;
    _shape.fillStartAngle = startAngle;
}

std::optional<Bounds> SpriteRenderer::LocalBounds() const {
    const Bounds area = Area();
    if (_isBillboard) {
        // A billboard may turn any way, so the box is a cube reaching as far as the furthest
        // corner. An area from (-1, 0) to (3, 4) reaches 5 from the pivot, so the cube is 10 wide.
        return Bounds::Around(Vec3(0), Vec3(2 * glm::length(glm::max(-area.min, area.max))));
    }
    const auto heights = [](Vec4 ripples) {
        return std::abs(ripples.x) + std::abs(ripples.y) + std::abs(ripples.z) + std::abs(ripples.w);
    };
    const Vec3 sway =
        _wind ? 2.0f * Vec3(std::abs(_wind->strength) + std::abs(_wind->sineIntensity) + heights(_wind->waveAlongX), 0,
                            heights(_wind->waveAlongZ))
              : Vec3(0);
    // Flipping mirrors about the pivot, so an off-centre sprite's box moves to the other side
    // while its size stays positive.
    return Bounds::Around(area.Center() * FlipScale(), area.Size() + sway);
}

void SpriteRenderer::Emit(DrawList& list) {
    if (!_sprite) {
        return;
    }
    // One mesh shared by all sprite renderers to reuse its storage, so it has to be emptied first.
    static Mesh mesh;
    mesh.Clear();
    const Bounds area = Area();
    // A flip book takes precedence over wind, and either one over the sprite's mode and fill.
    if (_flipBook) {
        AddCell(mesh, _sprite, area, *_flipBook);
    } else if (_wind) {
        AddSwaying(mesh, _sprite, area, *_wind, list.Transform()[3].x);
    } else {
        AddSpriteShape(mesh, _sprite, Vec2(area.min), Vec2(area.max), _shape);
    }
    for (Vertex& vertex : mesh.vertices) {
        // Done last, so the sway is mirrored too. It reverses the triangles' winding, which does
        // not matter as both faces are drawn.
        vertex.position *= FlipScale();
    }
    if (_isBillboard) {
        list.SetTransform(FacingView(list.Transform(), list.View()));
    }
    list.Add(_sprite.GetTexture(), mesh);
}

Bounds SpriteRenderer::Area() const {
    const Vec2 size = Size();
    // Scales the pivot's offset with the size: a sprite 100 wide whose left edge is at -50 starts
    // at -1 when drawn 2 wide. With no sprite there is no size to divide by, so the area is
    // centred.
    const Vec2 min = _flipBook || !_sprite ? -size / 2.0f : _sprite.Min() / _sprite.Size() * size;
    return {Vec3(min, 0), Vec3(min + size, 0)};
}

Vec3 SpriteRenderer::FlipScale() const {
    return {_flipX ? -1 : 1, 1, 1};
}

SpriteRenderer& AddSprite(Node& parent, std::string_view name, const SpriteRendererDefinition& definition,
                          Vec3 position) {
    return parent.AddChild(name, position).Add<SpriteRenderer>(definition);
}

} // namespace engine
