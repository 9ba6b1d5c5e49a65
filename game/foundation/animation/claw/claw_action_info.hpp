#pragma once

#include "engine/scene/node.hpp"
#include "game/foundation/shared/enums.hpp"

#include <functional>

namespace lumbrook {

/// One request to the hub's claw, fixed when it is made.
class ClawActionInfo {
public:
    using Callback = std::function<void(engine::Node& actionObject)>;

    /// `offset` is from the object to the claw that holds it.
    ClawActionInfo(lumbrook::ClawActionType clawActionType, engine::Node& actionObject, engine::Vec3 position,
                   engine::Vec3 offset, Callback onStart = {}, Callback onComplete = {}, Callback onPlaceOnGround = {})
        : _clawActionType(clawActionType), _actionObject(actionObject), _position(position), _offset(offset),
          _started(std::move(onStart)), _completed(std::move(onComplete)), _placedOnGround(std::move(onPlaceOnGround)) {
    }

    lumbrook::ClawActionType ClawActionType() const { return _clawActionType; }
    /// None once the object is destroyed.
    const engine::Ref<engine::Node>& ActionObject() const { return _actionObject; }
    engine::Vec3 Position() const { return _position; }
    engine::Vec3 Offset() const { return _offset; }
    const Callback& Started() const { return _started; }
    const Callback& Completed() const { return _completed; }
    const Callback& PlacedOnGround() const { return _placedOnGround; }

private:
    lumbrook::ClawActionType _clawActionType;
    engine::Ref<engine::Node> _actionObject;
    engine::Vec3 _position;
    engine::Vec3 _offset;
    Callback _started;
    Callback _completed;
    Callback _placedOnGround;
};

} // namespace lumbrook
