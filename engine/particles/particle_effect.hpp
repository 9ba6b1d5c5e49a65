#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Each particle draws its own value between the two.
struct ValueRange {
    float min = 0;
    float max = 0;

    ValueRange operator*(float factor) const { return {min * factor, max * factor}; }
    bool operator==(const ValueRange&) const = default;
};

/// One kind of particle in an effect: when they are born, how they move and how they look.
/// Lengths are world units in the plane of the view, times are seconds and angles are degrees.
struct ParticleLayer {
    struct Burst {
        float time = 0;
        int count = 0;
    };

    /// Each particle picks one of the sprites and one of the colours.
    std::vector<std::string> sprites{};
    std::vector<Color> colors{};
    bool additive = false;

    float duration = 1;
    bool loop = false;
    /// Particles a second, and particles for each unit that the node travels.
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<Burst> bursts{};
    int maxParticles = 300;

    /// A particle is born in a box of size `area` round `offset`, `radius` further along its `direction`.
    Vec2 offset{0};
    Vec2 area{0};
    ValueRange radius{};
    /// Counter-clockwise from the right: 90 is up.
    ValueRange direction{0, 360};
    /// Whether particles stay where they were born when the node moves on.
    bool worldSpace = false;

    ValueRange lifetime{1, 1};
    ValueRange speed{};
    float gravity = 0;
    /// The rate at which speed decays: after 1 / drag seconds about a third is left.
    float drag = 0;
    /// A steady velocity on top of each particle's own, which drag and gravity leave as it is.
    Vec2 velocityOverLife{0};
    /// Sideways drift: its reach and its swings a second.
    Vec2 sway{0};

    /// A factor on the sprite's own size.
    ValueRange size{1, 1};
    ValueRange rotation{};
    ValueRange spin{};
    /// Turns a second about its own horizontal axis, as falling paper does.
    ValueRange flutter{};
    /// Points the sprite's top along its motion.
    bool alignToMotion = false;

    /// Keys spread evenly over a particle's life.
    std::vector<float> sizeOverLife{};
    std::vector<float> alphaOverLife{};
    std::vector<Color> colorOverLife{};
};

/// The layers of an effect, back to front. The first is the main one and the rest are its children.
struct ParticleEffect {
    std::vector<ParticleLayer> layers{};

    /// "hub/confetti" is read from `effects/hub/confetti.json`, once. Throws if it is missing or malformed.
    static const ParticleEffect& Load(std::string_view name);
};

} // namespace engine
