#pragma once

#include "engine/core/color.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/graphics/text.hpp"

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
    /// Its legend, which shows `value` at the band's top; none without a legend.
    engine::Ref<engine::ui::Text> textElement{};
};

} // namespace quillora::debug
