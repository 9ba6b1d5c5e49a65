#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/shared/enums.hpp"

#include <functional>

namespace lumbrook {

/// One request to the hub's claw.
struct ClawActionInfo {
    using Callback = std::function<void(engine::Node& actionObject)>;

    ClawActionType clawActionType = ClawActionType::Place;
    engine::Ref<engine::Node> actionObject{};
    engine::Vec3 position{0};
    /// From the object to the claw that holds it.
    engine::Vec3 offset{0};
    Callback started{};
    Callback completed{};
    Callback placedOnGround{};
};

} // namespace lumbrook
