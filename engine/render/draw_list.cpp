/*
 * Turns shapes, sprites and glyphs into world-space triangles and gathers them into batches in the
 * order they are added. Reset starts a view; the transform, paint, alpha and clips set after it
 * apply to what is added later. A piece gets its page from PlaceOf and its packed colours from
 * ColouringOf, then EndPiece cuts it, picks its sampling and hands it to ExtendBatch. The scratch
 * buffers for cutting are static and shared by all lists, so lists must be filled from one thread
 * at a time.
 */
#include "engine/render/draw_list.hpp"

#include "engine/render/atlas.hpp"
#include "engine/render/polygon_clip.hpp"
#include "engine/render/shrink.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

using PackedVertex = DrawList::PackedVertex;

constexpr std::array<std::uint16_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
/// A piece that covers at least this share of the target starts a batch of its own, where it would otherwise join one
/// that samples it more finely than it needs: reading it more cheaply saves more than the draw call costs.
constexpr float LEAST_PLAIN_SHARE = 0.1f;

// Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5, so 128. Values above 1 count as 1; negative
// ones and NaN fail the comparison and give 0, since a float out of range must not be converted.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
}

/// Made whole before it is stored: bytes stored one by one and read as one word wait for each other.
[[gnu::always_inline]] inline DrawList::Bytes ToBytes(float a, float b, float c, float d) {
    // `a` goes into the lowest bits, which are the array's first byte only in little-endian
    // memory.
    static_assert(std::endian::native == std::endian::little);
    return std::bit_cast<DrawList::Bytes>(static_cast<std::uint32_t>(ToByte(a) | ToByte(b) << 8 | ToByte(c) << 16 |
                                                                     static_cast<std::uint32_t>(ToByte(d)) << 24));
}

std::uint16_t ToWord(float value) {
    return static_cast<std::uint16_t>(value > 0 ? std::min(value, 1.0f) * 65535 + 0.5f : 0);
}

Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// The bytes are mixed as numbers from 0 to 255 and rounded again: 0 and 255 give 128 halfway.
// Equal bytes stay as they are, so a glyph's edge in `dark` survives cutting.
DrawList::Bytes MixBytes(DrawList::Bytes a, DrawList::Bytes b, float t) {
    DrawList::Bytes mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = ToByte(glm::mix<float>(a[i], b[i], t) / 255);
    }
    return mixed;
}

// The mask coordinates stay zero here; AppendMasked sets them once its cuts are done.
PackedVertex MixVertices(const PackedVertex& a, const PackedVertex& b, float t) {
    return {glm::mix(a.position, b.position, t),
            glm::mix(a.uv, b.uv, t),
            MixBytes(a.light, b.light, t),
            MixBytes(a.dark, b.dark, t),
            {}};
}

// There is no division by w, so the transform must be affine.
Vec3 Apply(const Mat4& transform, const Vec3& point) {
    return Vec3(transform[0] * point.x + transform[1] * point.y + transform[2] * point.z + transform[3]);
}

/// The plane that stands on the edge from `a` to `b`, along `normal`, with its inside towards `inner`.
Vec4 EdgePlane(Vec3 a, Vec3 b, Vec3 inner, Vec3 normal) {
    // The cross product lies in the shape's plane, at right angles to the edge. Its sign depends
    // on the winding, so the plane is flipped where `inner` comes out negative.
    const Vec4 plane = PlaneThrough(a, glm::cross(normal, b - a));
    return PlaneSide(plane, inner) < 0 ? -plane : plane;
}

// Points exactly on the plane count as outside. Called with the negated plane, it tells whether
// all points are inside or on it.
bool AllOutside(Vec4 plane, std::span<const PackedVertex> vertices) {
    return std::ranges::all_of(vertices, [&](const PackedVertex& v) { return PlaneSide(plane, v.position) <= 0; });
}

/// Whether one batch can go on with what another draws, but for how they sample.
bool IsAlike(const DrawList::Batch& a, const DrawList::Batch& b) {
    // Blend and `usesDark` need no comparison: ColouringOf writes the blend into the vertices, and
    // ExtendBatch merges the flag.
    return a.texture == b.texture && a.mask == b.mask && a.isGlyphs == b.isGlyphs;
}

} // namespace

void DrawList::Reset(const ViewAxes& view, const std::optional<Sight>& sight) {
    _view = view;
    _sight = sight;
    _lastPicture = nullptr;
    _placing.reset();
    if (sight) {
        _placing.emplace(sight->worldToClip, sight->pixels);
    }
    _transform = Mat4(1);
    SetPaint({});
    _alpha = 1;
    _clipPlanes.clear();
    _masks.clear();
    _clipLevels.clear();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::SetPaint(const Paint& paint, const std::optional<VerticalGradient>& gradient) {
    _paint = paint;
    _gradient = gradient;
}

void DrawList::Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                   Blend blend) {
    Append(texture, false, vertices, indices, blend, {});
}

void DrawList::Add(const Texture* texture, const Mesh& mesh, Blend blend) {
    Add(texture, mesh.vertices, mesh.indices, blend);
}

void DrawList::AddQuads(const Texture* texture, std::span<const Vertex> corners, Blend blend) {
    AppendQuads(texture, false, corners, blend, {});
}

void DrawList::AddSprite(const Sprite& sprite, Vec3 pivot, Vec3 right, Vec3 up, Color color, Blend blend) {
    if (!sprite) {
        return;
    }
    const Vec2 min = sprite.Min() / ART_UNITS_PER_WORLD_UNIT;
    const Vec2 max = sprite.Max() / ART_UNITS_PER_WORLD_UNIT;
    const Vec2 uvMin = sprite.UvAt({0, 0});
    const Vec2 uvMax = sprite.UvAt({1, 1});
    if (_gradient) {
        // Coloured by the height of each corner.
        const std::array<Vertex, 4> corners{{{pivot + right * min.x + up * min.y, uvMin, color},
                                             {pivot + right * min.x + up * max.y, {uvMin.x, uvMax.y}, color},
                                             {pivot + right * max.x + up * max.y, uvMax, color},
                                             {pivot + right * max.x + up * min.y, {uvMax.x, uvMin.y}, color}}};
        Add(sprite.GetTexture(), corners, QUAD_INDICES, blend);
        return;
    }
    if (_alpha * _paint.tint.a <= 0 || color.a <= 0) {
        return;
    }
    // Nearly all that a view draws is sprites: each is placed in the world once, not corner by corner.
    const Atlas::Place place = PlaceOf(sprite.GetTexture());
    // The pivot is a point and takes the translation; `across` and `along` are directions, so the
    // fourth column is left out for them.
    const Vec3 middle = Apply(_transform, pivot);
    const Vec3 across = Vec3(_transform[0]) * right.x + Vec3(_transform[1]) * right.y + Vec3(_transform[2]) * right.z;
    const Vec3 along = Vec3(_transform[0]) * up.x + Vec3(_transform[1]) * up.y + Vec3(_transform[2]) * up.z;
    const Vec2 low = place.offset + uvMin * place.scale;
    const Vec2 high = place.offset + uvMax * place.scale;
    const Colouring colouring = ColouringOf(color, 0, blend);
    const std::size_t first = _vertices.size();
    _vertices.resize(first + 4);
    PackedVertex* corners = _vertices.data() + first;
    corners[0] = {middle + across * min.x + along * min.y, low, colouring.light, colouring.dark, {}};
    corners[1] = {middle + across * min.x + along * max.y, {low.x, high.y}, colouring.light, colouring.dark, {}};
    corners[2] = {middle + across * max.x + along * max.y, high, colouring.light, colouring.dark, {}};
    corners[3] = {middle + across * max.x + along * min.y, {high.x, low.y}, colouring.light, colouring.dark, {}};
    EndPiece(place.page, false, first, QUAD_INDICES);
}

void DrawList::AddGlyphs(const Texture& distances, std::span<const Vertex> corners, GlyphEdge edge) {
    AppendQuads(&distances, true, corners, Blend::Normal, edge);
}

void DrawList::PushClip(Vec2 min, Vec2 max) {
    _clipLevels.push_back({_clipPlanes.size(), _masks.size()});
    const Vec3 right(_transform[0]);
    const Vec3 up(_transform[1]);
    const Vec3 normal = glm::cross(right, up);
    if (max.x <= min.x || max.y <= min.y || normal == Vec3(0)) {
        // An empty rectangle or a flattened transform shows nothing: every point is outside this
        // plane, so AppendCut drops all that follows.
        _clipPlanes.emplace_back(0, 0, 0, -1);
        return;
    }
    const Vec3 low = Apply(_transform, {min, 0});
    const Vec3 high = Apply(_transform, {max, 0});
    // The directions lead towards `right` and `up`, but at right angles to the other axis, so the
    // planes follow the edges of a sheared rectangle too. The low corner lies on the left and
    // bottom edges and the high one on the right and top, so two points place four planes.
    for (const Vec3 inward : {glm::cross(up, normal), glm::cross(normal, right)}) {
        _clipPlanes.push_back(PlaneThrough(low, inward));
        _clipPlanes.push_back(PlaneThrough(high, -inward));
    }
}

void DrawList::PushClipBelow(float worldY) {
    _clipLevels.push_back({_clipPlanes.size(), _masks.size()});
    _clipPlanes.push_back(PlaneThrough({0, worldY, 0}, {0, 1, 0}));
}

void DrawList::PushMask(const Texture* texture, const Mesh& shape) {
    const Bounds bounds = shape.GetBounds();
    // Comes before the mask is stored, so that the level counts the masks without it and one
    // PopClip removes both the planes and the mask.
    PushClip(Vec2(bounds.min), Vec2(bounds.max));
    const Atlas::Place place = PlaceOf(texture);
    Mask& mask = _masks.emplace_back(Mask{place.page, {}, glm::cross(Vec3(_transform[0]), Vec3(_transform[1]))});
    for (const std::uint16_t index : shape.indices) {
        Vertex& corner = mask.corners.emplace_back(shape.vertices[index]);
        corner.position = Apply(_transform, corner.position);
        corner.uv = place.offset + corner.uv * place.scale;
    }
}

void DrawList::PopClip() {
    if (_clipLevels.empty()) {
        return;
    }
    _clipPlanes.resize(_clipLevels.back().planeCount);
    _masks.resize(_clipLevels.back().maskCount);
    _clipLevels.pop_back();
}

void DrawList::AppendQuads(const Texture* texture, bool isGlyphs, std::span<const Vertex> corners, Blend blend,
                           GlyphEdge edge) {
    // Each quad is a piece of its own, cut and sampled apart from the others. Corners left over
    // after the last full four are ignored.
    for (std::size_t first = 0; first + 4 <= corners.size(); first += 4) {
        Append(texture, isGlyphs, corners.subspan(first, 4), QUAD_INDICES, blend, edge);
    }
}

void DrawList::Append(const Texture* texture, bool isGlyphs, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, Blend blend, GlyphEdge edge) {
    const auto isClear = [](const Vertex& vertex) { return vertex.color.a <= 0; };
    if (_alpha * _paint.tint.a <= 0 || std::ranges::all_of(vertices, isClear)) {
        return;
    }
    const Atlas::Place place = PlaceOf(texture);
    const std::size_t first = _vertices.size();
    _vertices.resize(first + vertices.size());
    PackedVertex* packed = _vertices.data() + first;
    Colouring colouring{};
    const Color* colouredAs = nullptr;
    for (const Vertex& vertex : vertices) {
        // Most shapes have one colour, which is then worked out once.
        if (_gradient || !colouredAs || vertex.color != *colouredAs) {
            colouring = ColouringOf(vertex.color, vertex.position.y, blend);
            colouredAs = &vertex.color;
            if (isGlyphs) {
                // Takes the place of the overlay's share in `dark`; the overlay still reaches
                // glyphs through `light`. A threshold of 0.5 is stored as 128.
                colouring.dark = ToBytes(edge.threshold, edge.softness, 0, 0);
            }
        }
        *packed++ = {Apply(_transform, vertex.position),
                     place.offset + vertex.uv * place.scale,
                     colouring.light,
                     colouring.dark,
                     {}};
    }
    EndPiece(place.page, isGlyphs, first, indices);
}

// Expects the piece's vertices to be the last in the list, from `first` on, and its indices to
// count from its own first vertex. The indices are stored before SamplingOf runs, since it
// measures the triangles that are left after cutting.
void DrawList::EndPiece(const Texture* page, bool isGlyphs, std::size_t first, std::span<const std::uint16_t> indices) {
    Batch kind{.texture = page,
               .mask = _masks.empty() ? nullptr : _masks.back().texture,
               .isGlyphs = isGlyphs,
               .usesDark = !isGlyphs && _paint.overlay.a > 0,
               .firstIndex = static_cast<std::uint32_t>(_indices.size())};
    const std::span<const PackedVertex> whole = std::span(_vertices).subspan(first);
    if (NeedsCutting(whole)) {
        // AppendCut adds to `_vertices`, which `whole` points into, so the originals are copied
        // out and removed first.
        static std::vector<PackedVertex> uncut;
        uncut.assign(whole.begin(), whole.end());
        _vertices.resize(first);
        AppendCut(uncut, indices);
    } else {
        for (const std::uint16_t corner : indices) {
            _indices.push_back(static_cast<std::uint32_t>(first) + corner);
        }
    }
    kind.indexCount = static_cast<std::uint32_t>(_indices.size()) - kind.firstIndex;
    kind.sampling = SamplingOf(kind);
    ExtendBatch(kind);
}

Atlas::Place DrawList::PlaceOf(const Texture* picture) {
    // Null is looked up each time, because a null `_lastPicture` also means that nothing is
    // remembered.
    if (picture != _lastPicture || !picture) {
        _lastPicture = picture;
        _lastPlace = Atlas::PlaceOf(picture);
    }
    return _lastPlace;
}

DrawList::Colouring DrawList::ColouringOf(Color own, float height, Blend blend) const {
    Vec4 color = ToVec4(own) * ToVec4(_paint.tint);
    // Equal heights would divide by zero, so the gradient is then left out. Between 0 and 2, a
    // height of 0.5 gives a share of 0.25, a quarter of the way from bottom to top.
    if (_gradient && _gradient->topY != _gradient->bottomY) {
        const float share = (height - _gradient->bottomY) / (_gradient->topY - _gradient->bottomY);
        color *= glm::mix(ToVec4(_gradient->bottom), ToVec4(_gradient->top), std::clamp(share, 0.0f, 1.0f));
    }
    const float alpha = std::min(color.a * _alpha, 1.0f);
    Vec3 light(color);
    Bytes dark{};
    if (_paint.overlay.a > 0) {
        const Vec3 overlay(ToVec4(_paint.overlay));
        const float amount = std::min(_paint.overlay.a, 1.0f);
        // What an opaque black texel becomes, while `light` is what a white one becomes; the
        // shader goes between the two. With a white overlay of alpha 0.5, a white tint and full
        // alpha, black gives 0.5 and white gives 1.
        const Vec3 black = overlay * amount * alpha;
        dark = ToBytes(black.r, black.g, black.b, 0);
        light = glm::mix(light, overlay, amount);
    }
    // Premultiplied last, so that the overlay is mixed with the plain colour.
    light *= alpha;
    // With premultiplied blending, light that covers nothing is simply added.
    const bool isAdditive = blend == Blend::Additive || _paint.blend == Blend::Additive;
    return {ToBytes(light.r, light.g, light.b, isAdditive ? 0 : alpha), dark};
}

// A mask always calls for cutting, as its coordinates are set on the way. Otherwise a piece that
// has no point outside a plane is kept whole.
bool DrawList::NeedsCutting(std::span<const PackedVertex> vertices) const {
    return !_masks.empty() ||
           std::ranges::any_of(_clipPlanes, [&](Vec4 plane) { return !AllOutside(-plane, vertices); });
}

void DrawList::AppendCut(std::span<const PackedVertex> vertices, std::span<const std::uint16_t> indices) {
    if (std::ranges::any_of(_clipPlanes, [&](Vec4 plane) { return AllOutside(plane, vertices); })) {
        return;
    }
    static std::vector<PackedVertex> polygon;
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        polygon = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        for (const Vec4 plane : _clipPlanes) {
            ClipPolygon(polygon, plane, MixVertices);
        }
        if (_masks.empty()) {
            AppendPolygon(polygon);
        } else {
            // Only the innermost mask gives its texture; the bounds of the outer ones are among
            // the planes above.
            AppendMasked(polygon, _masks.back());
        }
    }
}

/// Splits the polygon along the mask's triangles, so that each piece can carry the mask's texture coordinates.
void DrawList::AppendMasked(std::span<const PackedVertex> polygon, const Mask& mask) {
    static std::vector<PackedVertex> piece;
    for (std::size_t first = 0; first + 3 <= mask.corners.size(); first += 3) {
        const auto corner = [&](std::size_t i) -> const Vertex& { return mask.corners[first + i % 3]; };
        std::array<Vec4, 3> facing{};
        piece.assign(polygon.begin(), polygon.end());
        for (std::size_t i = 0; i < 3 && !piece.empty(); ++i) {
            facing[i] = EdgePlane(corner(i + 1).position, corner(i + 2).position, corner(i).position, mask.normal);
            // A triangle without area has its corner on the opposite edge. It is dropped, since
            // the weights below divide by that distance.
            if (PlaneSide(facing[i], corner(i).position) <= 0) {
                piece.clear();
            }
            ClipPolygon(piece, facing[i], MixVertices);
        }
        for (PackedVertex& vertex : piece) {
            Vec2 uv(0);
            for (std::size_t i = 0; i < 3; ++i) {
                // A corner's weight is the point's distance from the opposite edge over the
                // corner's own: 1 at the corner, 0 on the edge. The length of the plane's normal
                // cancels out. At the triangle's centroid each weight is 1/3.
                uv += corner(i).uv * PlaneSide(facing[i], vertex.position) / PlaneSide(facing[i], corner(i).position);
            }
            vertex.maskUv = {ToWord(uv.x), ToWord(uv.y)};
        }
        AppendPolygon(piece);
    }
}

void DrawList::AppendPolygon(std::span<const PackedVertex> polygon) {
    if (polygon.size() < 3) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first corner, which works because a cut triangle stays convex: five corners
    // give 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t last = first + 2; last < _vertices.size(); ++last) {
        _indices.insert(_indices.end(), {first, last - 1, last});
    }
}

Sampling DrawList::SamplingOf(const Batch& kind) const {
    if (!kind.texture) {
        return Sampling::Linear;
    }
    const bool hasMipmaps = kind.texture->HasMipmaps();
    if (!_sight) {
        return hasMipmaps ? Sampling::Mipmaps : Sampling::Linear;
    }
    // Without mipmaps the limit is infinite, since no amount of shrinking would change the choice.
    const Footprint footprint = FootprintOf(_vertices, std::span(_indices).subspan(kind.firstIndex),
                                            Vec2(kind.texture->Width(), kind.texture->Height()), *_placing,
                                            hasMipmaps ? LARGEST_PLAIN_SHRINK : std::numeric_limits<float>::infinity());
    Sampling least = Sampling::Linear;
    if (hasMipmaps && footprint.shrink > LARGEST_PLAIN_SHRINK) {
        least = Sampling::Mipmaps;
    } else if (footprint.isExact && !kind.isGlyphs) {
        // The edges of glyphs are worked out from how the distances change between pixels.
        least = Sampling::Nearest;
    }
    // Sampled more finely it looks the same, only slower.
    const bool canJoin = !_batches.empty() && IsAlike(_batches.back(), kind) && _batches.back().sampling > least;
    // Returning the last batch's sampling lets ExtendBatch merge the piece. On a target of 1000 by
    // 500 pixels that goes for pieces that cover less than 50000.
    return canJoin && footprint.area < LEAST_PLAIN_SHARE * _sight->pixels.x * _sight->pixels.y
               ? _batches.back().sampling
               : least;
}

void DrawList::ExtendBatch(const Batch& kind) {
    if (kind.indexCount == 0) {
        return;
    }
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        if (IsAlike(last, kind) && last.sampling == kind.sampling) {
            // Indices are appended in order, so the piece's own follow the last batch's directly
            // and a larger count takes them in. Earlier batches cannot grow, which keeps the
            // drawing order.
            last.indexCount += kind.indexCount;
            last.usesDark = last.usesDark || kind.usesDark;
            return;
        }
    }
    _batches.push_back(kind);
}

} // namespace engine
