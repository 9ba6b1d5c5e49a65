#pragma once

#include "engine/render/atlas.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/pixel_placing.hpp"

#include <array>
#include <optional>

namespace engine {

class Sprite;
class Texture;

enum class Blend { Normal, Additive };

/// How a batch reads its picture, the cheapest first. Each reads what the ones before it read the same.
enum class Sampling {
    /// Each pixel's centre falls on a texel's centre, at full size: that texel alone.
    Nearest,
    /// A blend of the four nearest texels.
    Linear,
    /// A blend of texels from the halved copies that fit how far the picture is shrunk.
    Mipmaps,
};

/// Colouring applied to all that a renderer draws. None of it costs a draw call.
struct Paint {
    Color tint{1, 1, 1, 1};
    /// Replaces the picture's colours by as much as its alpha says, keeping the outline: a solid fill or a flash.
    Color overlay{0, 0, 0, 0};
    /// Makes everything additive.
    Blend blend = Blend::Normal;
};

/// Multiplies colours from `bottom` at the local height `bottomY` to `top` at `topY`.
struct VerticalGradient {
    Color top{1, 1, 1, 1};
    Color bottom{1, 1, 1, 1};
    float topY = 1;
    float bottomY = 0;
};

/// Where a distance field turns from outside to inside.
struct GlyphEdge {
    /// The texture value at the edge; lower values fatten the shape, which makes an outline.
    float threshold = 0.5f;
    /// Extra blur, in texture values.
    float softness = 0;
};

/// The triangles of one view in drawing order, gathered into as few batches as their textures allow.
/// Clips and masks cut the triangles here, so the list is plain data and needs no graphics context.
class DrawList {
public:
    /// The world directions of the view, for things that face it.
    struct ViewAxes {
        Vec3 right{1, 0, 0};
        Vec3 up{0, 1, 0};
        Vec3 forward{0, 0, 1};
    };

    /// How the view reaches the pixels of what it is drawn into.
    struct Sight {
        Mat4 worldToClip{1};
        Vec2 pixels{1};
    };

    using Bytes = std::array<std::uint8_t, 4>;

    /// The shader computes `texel * light + (texel.a - texel.rgb) * dark`. For glyphs `dark` holds their edge.
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Bytes light;
        Bytes dark;
        std::array<std::uint16_t, 2> maskUv;
    };

    struct Batch {
        const Texture* texture = nullptr;
        const Texture* mask = nullptr;
        bool isGlyphs = false;
        bool usesDark = false;
        /// Mipmaps where some of a mipmapped picture is drawn at less than about half its size.
        Sampling sampling = Sampling::Linear;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Empties the list for a new view. With a sight, batches also break where the pictures need another sampling,
    /// so that only the shrunk ones are read from their mipmaps; without one, all mipmapped ones are.
    void Reset(const ViewAxes& view, const std::optional<Sight>& sight = std::nullopt);
    const ViewAxes& View() const { return _view; }

    /// Takes the vertices that follow into the world. A renderer starts with its node's; identity gives world space.
    void SetTransform(const Mat4& transform) { _transform = transform; }
    const Mat4& Transform() const { return _transform; }
    /// Sets the colouring of what follows. `Renderer::Draw` sets its own and goes back to none.
    void SetPaint(const Paint& paint, const std::optional<VerticalGradient>& gradient = std::nullopt);
    /// Multiplies the alpha of what follows, over and above any paint: a canvas group's fade.
    void SetAlpha(float alpha) { _alpha = alpha; }
    float Alpha() const { return _alpha; }

    // No texture means plain colour. A texture must live until the frame has been drawn.
    void Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
             Blend blend = Blend::Normal);
    void Add(const Texture* texture, const Mesh& mesh, Blend blend = Blend::Normal);
    /// Four vertices a quad, in order around it.
    void AddQuads(const Texture* texture, std::span<const Vertex> corners, Blend blend = Blend::Normal);
    /// A sprite with its pivot at `pivot`; `right` and `up` are where one world unit of its x and y leads.
    void AddSprite(const Sprite& sprite, Vec3 pivot, Vec3 right, Vec3 up, Color color, Blend blend = Blend::Normal);
    /// Quads of a `PixelFormat::Distance` texture. For an outline add them twice, first with a lower threshold.
    void AddGlyphs(const Texture& distances, std::span<const Vertex> corners, GlyphEdge edge = {});

    /// Cuts what follows to a rectangle in the current transform's xy plane. Clips nest, and end with `PopClip`.
    void PushClip(Vec2 min, Vec2 max);
    /// Cuts away what lies below a world height.
    void PushClipBelow(float worldY);
    /// Multiplies what follows by the alpha of a shape in the current transform's xy plane. Where masks nest, the
    /// outer ones cut to their bounds only.
    void PushMask(const Texture* texture, const Mesh& shape);
    /// Ends the latest clip or mask.
    void PopClip();

    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    struct Mask {
        const Texture* texture;
        /// In the world, three a triangle.
        std::vector<Vertex> corners;
        Vec3 normal;
    };

    struct ClipLevel {
        std::size_t planeCount;
        std::size_t maskCount;
    };

    /// What a vertex's colour becomes.
    struct Colouring {
        Bytes light;
        Bytes dark;
    };

    void Append(const Texture* texture, bool isGlyphs, std::span<const Vertex> vertices,
                std::span<const std::uint16_t> indices, Blend blend, GlyphEdge edge);
    void AppendQuads(const Texture* texture, bool isGlyphs, std::span<const Vertex> corners, Blend blend,
                     GlyphEdge edge);
    /// From a vertex's own colour, before the paint; `height` is its local height, for the gradient.
    Colouring ColouringOf(Color own, float height, Blend blend) const;
    /// Where a picture is on its page. Most pieces are on the page of the one before. A place holds until
    /// `Atlas::Clear`, which comes between frames, and `Reset` forgets it.
    Atlas::Place PlaceOf(const Texture* picture);
    /// Cuts the piece whose vertices start at `first`, then adds its triangles to a batch.
    void EndPiece(const Texture* page, bool isGlyphs, std::size_t first, std::span<const std::uint16_t> indices);
    bool NeedsCutting(std::span<const PackedVertex> vertices) const;
    void AppendCut(std::span<const PackedVertex> vertices, std::span<const std::uint16_t> indices);
    void AppendMasked(std::span<const PackedVertex> polygon, const Mask& mask);
    void AppendPolygon(std::span<const PackedVertex> polygon);
    /// How a new piece is to be read.
    Sampling SamplingOf(const Batch& kind) const;
    void ExtendBatch(const Batch& kind);

    ViewAxes _view;
    std::optional<Sight> _sight;
    /// The sight's, once for all the pieces.
    std::optional<PixelPlacing> _placing;
    Mat4 _transform{1};
    Paint _paint;
    std::optional<VerticalGradient> _gradient;
    float _alpha = 1;
    const Texture* _lastPicture = nullptr;
    Atlas::Place _lastPlace;
    std::vector<Vec4> _clipPlanes;
    std::vector<Mask> _masks;
    std::vector<ClipLevel> _clipLevels;
    std::vector<PackedVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

} // namespace engine
