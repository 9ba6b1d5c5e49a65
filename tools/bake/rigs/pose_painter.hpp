#pragma once

#include "engine/skeleton/skeleton.hpp"
#include "tools/bake/sprites/picture.hpp"

namespace bake {

struct PosedPart {
    engine::Skeleton::Piece piece;
    std::string sprite;
};
/// From back to front.
using Pose = std::vector<PosedPart>;

Pose CapturePose(engine::Skeleton& skeleton);
/// Goes in small steps, posing each, so that the trailing bones move as they do in the game.
void PlayFor(engine::Skeleton& skeleton, float seconds);

/// Draws poses with Cairo, rendering each sprite once.
class PosePainter {
public:
    explicit PosePainter(const ArtLibrary& art) : _art(art) {}

    /// None for a sprite that nobody has drawn.
    const Rendering* RenderingOf(const std::string& sprite);
    /// In the rig's units, y up.
    void Draw(cairo_t* canvas, const Pose& pose);

private:
    const ArtLibrary& _art;
    std::map<std::string, Rendering> _renderings;
};

} // namespace bake
