#pragma once

#include "engine/input/collider.hpp"

namespace lumbrook::hub {

/// A body of water that tells characters when they wade in and out.
class Water final : public engine::Component {
public:
    /// The trigger's bounds are the water, and their top is its surface.
    explicit Water(engine::Collider& trigger);
};

} // namespace lumbrook::hub
