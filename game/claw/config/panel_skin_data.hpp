#pragma once

#include "engine/core/color.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/shared/enums.hpp"

#include <string>
#include <vector>

namespace lumbrook::claw {

struct SerializableColorGradient {
    /// Top and bottom.
    engine::Color value1;
    engine::Color value2;

    ENGINE_RECORD(value1, value2)
};

/// How the machine's cabinet looks in one area.
struct PanelSkinData {
    /// A gradient sways between the first two entries.
    using Colors = std::vector<SerializableColorGradient>;

    HubAreaType type = HubAreaType::Home;
    /// Sprites that let the gradient beneath show through.
    std::string panel;
    std::string panelBorder;
    std::vector<std::string> extras;
    Colors colors;
    /// For the first border and for all the others; `colors` stands in for an empty list.
    Colors colorsOverrideLB;
    Colors colorsOverrideRB;

    const Colors& GradientColors() const { return colors; }
    const Colors& GradientColorsOverrideLB() const { return colorsOverrideLB.empty() ? colors : colorsOverrideLB; }
    const Colors& GradientColorsOverrideRB() const { return colorsOverrideRB.empty() ? colors : colorsOverrideRB; }

    ENGINE_RECORD(type, panel, panelBorder, extras, colors, colorsOverrideLB, colorsOverrideRB)
};

} // namespace lumbrook::claw
