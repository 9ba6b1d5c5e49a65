/*
 * Builds the quads that cover an area with a sprite, and cuts them down when only part is to be
 * shown. Each axis is first cut into strips for borders and middle, and every row crossed with
 * every column gives a quad. A partial fill builds the whole shape in a scratch mesh, then clips
 * each quad against planes, so borders and tiles stay put while the fill grows. The scratch
 * buffers are static, so calls must not overlap.
 */
#include "engine/render/sprite_shape.hpp"

#include "engine/render/polygon_clip.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Without a limit, a tiny tile on a large area would make a flood of quads. Beyond it tiles are
// enlarged instead.
constexpr float MAX_TILES_PER_AXIS = 100;

/// A stretch of one axis of the area, with the fractions of the sprite that its ends show.
struct Strip {
    float from;
    float to;
    float spriteFrom;
    float spriteTo;
};

struct SpriteAxis {
    float length;
    float lowBorder;
    float highBorder;
};

void CutIntoStrips(std::vector<Strip>& strips, float from, float to, SpriteAxis axis, const SpriteShape& shape) {
    strips.clear();
    const float borders = (axis.lowBorder + axis.highBorder) * shape.scale;
    // Borders too wide for the area shrink in proportion until they just meet. Borders of 20 and
    // 30 at scale 1 on a length of 25 get scale 0.5, so they take 10 and 15 and leave no middle.
    const float scale = borders > to - from && borders > 0 ? shape.scale * (to - from) / borders : shape.scale;
    const Strip middle{from + axis.lowBorder * scale, to - axis.highBorder * scale, axis.lowBorder / axis.length,
                       1 - axis.highBorder / axis.length};
    if (axis.lowBorder > 0) {
        strips.push_back({from, middle.from, 0, middle.spriteFrom});
    }
    const float span = middle.to - middle.from;
    if (span > 0) {
        const float naturalTile = (axis.length - axis.lowBorder - axis.highBorder) * shape.scale;
        // Any mode but Tiled gets a single tile as long as the span. The lower limit also keeps
        // the tile above zero when the borders use up the whole sprite.
        const float tile = shape.mode == SpriteMode::Tiled ? std::max(naturalTile, span / MAX_TILES_PER_AXIS) : span;
        const int count = static_cast<int>(std::ceil(span / tile));
        for (int i = 0; i < count; ++i) {
            const float start = middle.from + tile * static_cast<float>(i);
            // The last tile ends exactly where the high border starts, so rounding leaves no gap.
            // A span of 25 with tiles of 10 gives 10, 10 and 5, and the last shows only the first
            // half of the sprite's middle.
            const float end = i == count - 1 ? middle.to : middle.from + tile * static_cast<float>(i + 1);
            const float shown = std::lerp(middle.spriteFrom, middle.spriteTo, (end - start) / tile);
            strips.push_back({start, end, middle.spriteFrom, shown});
        }
    }
    if (axis.highBorder > 0) {
        strips.push_back({middle.to, to, middle.spriteTo, 1});
    }
}

void AddWhole(Mesh& mesh, const Sprite& sprite, Vec2 min, Vec2 max, const SpriteShape& shape, Color color) {
    if (shape.mode == SpriteMode::Plain) {
        mesh.AddQuad(min, max, sprite.UvAt({0, 0}), sprite.UvAt({1, 1}), color);
        return;
    }
    static std::vector<Strip> columns;
    static std::vector<Strip> rows;
    const Sprite::Border border = sprite.GetBorder();
    CutIntoStrips(columns, min.x, max.x, {sprite.Size().x, border.left, border.right}, shape);
    CutIntoStrips(rows, min.y, max.y, {sprite.Size().y, border.bottom, border.top}, shape);
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            mesh.AddQuad({column.from, row.from}, {column.to, row.to}, sprite.UvAt({column.spriteFrom, row.spriteFrom}),
                         sprite.UvAt({column.spriteTo, row.spriteTo}), color);
        }
    }
}

// Expects four vertices a quad, in order around it. What remains lies inside all the planes at
// once, so one call can cut out only a convex part. Taking the colour from one end is enough, as
// AddWhole gives every vertex the same.
void AddQuadsInside(Mesh& mesh, const Mesh& quads, std::initializer_list<Vec4> planes) {
    const auto mix = [](const Vertex& a, const Vertex& b, float t) {
        return Vertex{glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.color};
    };
    static std::vector<Vertex> polygon;
    for (auto quad = quads.vertices.begin(); quad != quads.vertices.end(); quad += 4) {
        polygon.assign(quad, quad + 4);
        for (const Vec4 plane : planes) {
            ClipPolygon(polygon, plane, mix);
        }
        mesh.AddPolygon(polygon);
    }
}

/// A sector is convex only up to half a turn, so a larger one is made of two.
void AddSector(Mesh& mesh, const Mesh& quads, Vec2 min, Vec2 max, const SpriteShape& shape) {
    const Vec3 center((min + max) / 2.0f, 0);
    // The plane runs from the centre at an angle counted from the top, and its normal points
    // counter-clockwise. Scaling by the area's size makes 45 degrees aim at the top left corner,
    // even when the area is not square.
    const auto counterClockwiseOf = [&](float degrees) {
        const float angle = glm::radians(degrees);
        const Vec2 direction = Vec2(-std::sin(angle), std::cos(angle)) * (max - min);
        return PlaneThrough(center, {-direction.y, direction.x, 0});
    };
    const float sweep = 360 * shape.fillAmount;
    // A clockwise fill becomes a counter-clockwise one that starts earlier. A quarter from the top
    // sweeps from -90 degrees, which is the right, up to 0.
    const float start = shape.fillStartAngle - (shape.fillMethod == FillMethod::Clockwise ? sweep : 0);
    const Vec4 halfway = counterClockwiseOf(start + sweep / 2);
    AddQuadsInside(mesh, quads, {counterClockwiseOf(start), -halfway});
    AddQuadsInside(mesh, quads, {halfway, -counterClockwiseOf(start + sweep)});
}

} // namespace

void AddSpriteShape(Mesh& mesh, const Sprite& sprite, Vec2 min, Vec2 max, const SpriteShape& shape, Color color) {
    if (shape.fillAmount >= 1) {
        AddWhole(mesh, sprite, min, max, shape, color);
        return;
    }
    // Written as a negation so that a fill that is not a number also draws nothing.
    if (!(shape.fillAmount > 0)) {
        return;
    }
    static Mesh quads;
    quads.Clear();
    AddWhole(quads, sprite, min, max, shape, color);
    // For an area from 0 to 200 and a fill of 0.25, these lie at 50 and 150. Each plane's normal
    // points into the part that is kept.
    const Vec3 fromMin(glm::mix(min, max, shape.fillAmount), 0);
    const Vec3 fromMax(glm::mix(max, min, shape.fillAmount), 0);
    switch (shape.fillMethod) {
    case FillMethod::FromLeft: AddQuadsInside(mesh, quads, {PlaneThrough(fromMin, {-1, 0, 0})}); break;
    case FillMethod::FromRight: AddQuadsInside(mesh, quads, {PlaneThrough(fromMax, {1, 0, 0})}); break;
    case FillMethod::FromBottom: AddQuadsInside(mesh, quads, {PlaneThrough(fromMin, {0, -1, 0})}); break;
    case FillMethod::FromTop: AddQuadsInside(mesh, quads, {PlaneThrough(fromMax, {0, 1, 0})}); break;
    case FillMethod::Clockwise:
    case FillMethod::CounterClockwise: AddSector(mesh, quads, min, max, shape); break;
    }
}

} // namespace engine
