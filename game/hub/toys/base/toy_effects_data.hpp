#pragma once

#include "engine/core/math.hpp"
#include "game/foundation/effects/effect_type.hpp"

#include <vector>

namespace lumbrook::hub {

/// The effects of a tap on an occupied toy. Offsets are in the world, from the toy's position.
struct ToyEffectsData {
    using Row = FXEntryData;

    engine::Vec3 offset{0};
    std::vector<Row> effects{};

    engine::Vec3 Offset() const { return offset; }
    const std::vector<Row>& Effects() const { return effects; }
};

} // namespace lumbrook::hub
