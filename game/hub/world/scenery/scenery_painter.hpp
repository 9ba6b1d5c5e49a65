#pragma once

#include "engine/scene/node.hpp"

#include <initializer_list>

namespace lumbrook::hub {

/// How a piece of scenery keeps moving. Everything but the spin goes there and back.
struct IdleMotion {
    /// Of one way, or of one full turn.
    engine::Seconds time = 0;
    /// To each side of where it stands.
    engine::Vec2 drift{0};
    float swingDegrees = 0;
    bool spins = false;
    /// The scale and the alpha at the far end.
    engine::Vec2 squeeze{1};
    float alpha = 1;
    /// Mirrors it on its way back.
    bool turnsRound = false;
};

struct SceneryPiece {
    /// In the area's own folder, unless it has a folder in it.
    std::string_view sprite;
    engine::Vec2 at{0};
    /// A negative one mirrors it.
    float scale = 1;
    /// How far its top sways in the breeze.
    float wind = 0;
    IdleMotion motion{};
};

/// Puts an area's scenery together from sprites. Within a layer or group, later pieces cover earlier ones.
class SceneryPainter {
public:
    using Pieces = std::initializer_list<SceneryPiece>;

    SceneryPainter(engine::Node& parent, std::string_view folder);

    /// Covers the ground with the folder's "floor" tile, which reaches `beyond` past the backdrop.
    void Floor(float beyond = 0.1F);
    /// On the ground, at (x, z). The nearer covers the farther.
    void Lay(Pieces pieces);
    /// Standing at (x, z), sorted among the characters.
    void Stand(Pieces pieces);
    /// Standing at (x, z) behind everything that moves, as one group whose pieces are placed relative to it.
    void StandBack(engine::Vec2 place, Pieces pieces);

    /// An upright plane whose origin is the middle of the ground's far edge. With a `distance` above 1 it looks the
    /// same, but is that many times as far away and so scrolls more slowly.
    engine::Node& Layer(std::string_view name, float distance);
    /// Repeats a tile along the whole width of a layer; `tile.at` is where one of them starts.
    void Tile(engine::Node& layer, const SceneryPiece& tile, float period);
    void Put(engine::Node& layer, Pieces pieces);

    /// The sun and the clouds, which the outdoor areas share.
    void OpenSky(engine::Vec2 sun);

private:
    void Add(engine::Node& parent, const SceneryPiece& piece, engine::Vec2 at);

    engine::Node& _root;
    std::string _folder;
};

} // namespace lumbrook::hub
