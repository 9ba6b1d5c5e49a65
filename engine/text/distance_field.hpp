#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A picture of one byte a pixel, top row first.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns a shape's coverage into a signed distance field that is `shrink` times smaller and has a margin of `spread`
/// of its own pixels. The edge lies at half grey; black and white are `spread` pixels outside and inside it.
GreyImage MakeDistanceField(const GreyImage& coverage, int shrink, int spread);

} // namespace engine
