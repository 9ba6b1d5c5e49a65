#pragma once

#include "engine/core/color.hpp"

namespace quillora::debug {

/// One value band of a graph.
struct GraphVerticalSection {
    /// Its upper threshold, in the measured unit.
    int value;
    /// Its height in canvas units.
    int size;
    engine::Color color;
    /// Of an indicator whose graph's extreme lies in this band.
    engine::Color indicatorColor;
};

} // namespace quillora::debug
