#pragma once

#include <string>

namespace lumbrook {

/// A gift box's wrapping: two skins and a colour animation of `rigs/gift_box.rig`.
struct GiftBoxVisualPattern {
    std::string pattern = "patternDots";
    std::string bow = "bowLoops";
    std::string color = "colorPresetTeal";

    bool operator==(const GiftBoxVisualPattern&) const = default;
};

} // namespace lumbrook
