#pragma once

#include "engine/core/math.hpp"

namespace engine {

class Texture;

/// Packs baked pictures into shared pages as they are first drawn. So only what a scene shows is in memory, and nearly
/// all of it is drawn from one texture.
class Atlas {
public:
    /// Baked pictures repeat their edges this far, and their sides are multiples of it, so that neither filtering nor
    /// the mipmaps reach a neighbour.
    static constexpr int PADDING = 4;

    /// Where a picture is drawn from: its texture coordinates become `offset + uv * scale` on `page`.
    struct Place {
        const Texture* page = nullptr;
        Vec2 offset{0};
        Vec2 scale{1};
    };

    /// A texture that is not baked is its own page. The place holds until `Clear`.
    static Place PlaceOf(const Texture* picture);
    /// Makes room for another scene's pictures.
    static void Clear();
};

} // namespace engine
