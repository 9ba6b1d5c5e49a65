#pragma once

#include "engine/core/color.hpp"

#include <vector>

namespace engine {

/// Colour and alpha over a position from 0 to 1, each with its own keys in rising order. No keys means white, opaque.
struct Gradient {
    struct ColorKey {
        float position = 0;
        /// Its alpha is not used.
        Color color{1, 1, 1, 1};
    };

    struct AlphaKey {
        float position = 0;
        float alpha = 1;
    };

    std::vector<ColorKey> colorKeys{};
    std::vector<AlphaKey> alphaKeys{};

    static Gradient Between(Color start, Color end);

    Color At(float position) const;
};

} // namespace engine
