#pragma once

#include "engine/core/color.hpp"
#include "engine/storage/record.hpp"
#include "game/foundation/saved_data/serializable_tuple.hpp"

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

    /// Sprites that let the gradient beneath show through.
    std::string panel;
    std::string panelBorder;
    std::vector<std::string> extras;
    Colors colors;
    /// For the first border and for all the others; `colors` stands in for an empty list.
    Colors colorsOverrideLB;
    Colors colorsOverrideRB;

    ENGINE_RECORD(panel, panelBorder, extras, colors, colorsOverrideLB, colorsOverrideRB)
};

} // namespace lumbrook::claw
