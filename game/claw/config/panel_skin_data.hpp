#pragma once

#include "engine/core/color.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/saved_data/serializable_tuple.hpp"
#include "game/foundation/shared/enums.hpp"

#include <string>
#include <vector>

namespace lumbrook::claw {

/// The top and bottom colours of a gradient.
struct SerializableColorGradient : SerializableTuple<engine::Color, engine::Color> {
    SerializableColorGradient() = default;
    SerializableColorGradient(engine::Color top, engine::Color bottom) : SerializableTuple(top, bottom) {}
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

    HubAreaType Type() const { return type; }
    const std::string& Panel() const { return panel; }
    const std::string& PanelBorder() const { return panelBorder; }
    const std::vector<std::string>& Extras() const { return extras; }
    const Colors& GradientColors() const { return colors; }
    const Colors& GradientColorsOverrideLB() const { return colorsOverrideLB.empty() ? colors : colorsOverrideLB; }
    const Colors& GradientColorsOverrideRB() const { return colorsOverrideRB.empty() ? colors : colorsOverrideRB; }

    ENGINE_RECORD(type, panel, panelBorder, extras, colors, colorsOverrideLB, colorsOverrideRB)
};

} // namespace lumbrook::claw
