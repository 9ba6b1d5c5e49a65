#pragma once

#include "engine/scene/node.hpp"

namespace lumbrook::hub {

class CharControllerBase;

/// A place that one character can take.
class Spot {
public:
    explicit Spot(engine::Vec3 position) : _position(position) {}
    /// Follows the node; once that is destroyed, it is where the node stood at first.
    explicit Spot(engine::Node& transform) : _position(transform.Position()), _transform(transform) {}

    engine::Vec3 Position() const { return _transform ? _transform->Position() : _position; }
    bool IsOccupied() const { return _charController != nullptr; }
    CharControllerBase* CharController() const { return _charController; }
    void SetOccupiedBy(CharControllerBase* character) { _charController = character; }

private:
    engine::Vec3 _position;
    engine::Ref<engine::Node> _transform;
    CharControllerBase* _charController = nullptr;
};

} // namespace lumbrook::hub
