#pragma once

#include "engine/core/math.hpp"
#include "engine/storage/record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lumbrook::claw {

/// A walk from a prop's place to a target.
struct PropPath {
    engine::Vec2 targetPoint{0};
    /// Walks a second.
    float speed = 0.05f;
    bool swing = false;
    /// It turns and walks back, rather than jumping back.
    bool pingPong = false;

    ENGINE_RECORD(targetPoint, speed, swing, pingPong)
};

/// The scenery behind one area's pile, from back to front.
struct LoadableBackgroundObjects {
    /// A sprite or a particle effect, once at each of the places.
    struct Prop {
        std::string sprite;
        std::string effect;
        /// x, y and the scale, which mirrors it when negative.
        std::vector<engine::Vec3> at;
        /// Stretches the sprite, or repeats it if it is `tiled`.
        std::optional<engine::Vec2> size;
        bool tiled = false;
        /// How far its top sways.
        float wind = 0;
        /// Degrees a second.
        float spin = 0;
        std::optional<PropPath> path;

        ENGINE_RECORD(sprite, effect, at, size, tiled, wind, spin, path)
    };

    struct Layer {
        /// The share of the camera's movement that it follows: the more, the farther it seems.
        float parallaxAmount = 0;
        std::vector<Prop> props;

        ENGINE_RECORD(parallaxAmount, props)
    };

    std::vector<Layer> layers;

    ENGINE_RECORD(layers)
};

} // namespace lumbrook::claw
