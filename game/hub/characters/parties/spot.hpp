#pragma once

#include "engine/scene/node.hpp"

namespace lumbrook::hub {

class CharControllerBase;

/// A place that one character can take.
class Spot {
public:
    explicit Spot(engine::Vec3 position, bool isOccupied) : _position(position), _isOccupied(isOccupied) {}
    /// Follows the node; once that is destroyed, it is where the node stood at first.
    explicit Spot(engine::Node& transform, bool isOccupied)
        : _position(transform.Position()), _transform(transform), _isOccupied(isOccupied) {}

    engine::Vec3 Position() const { return _transform ? _transform->Position() : _position; }
    bool IsOccupied() const { return _isOccupied; }
    void SetIsOccupied(bool isOccupied) { _isOccupied = isOccupied; }
    CharControllerBase* CharController() const { return _charController; }
    void SetCharController(CharControllerBase* character) { _charController = character; }
    /// Held exactly while someone is set.
    void SetOccupiedBy(CharControllerBase* character) {
        _charController = character;
        _isOccupied = character != nullptr;
    }

private:
    engine::Vec3 _position;
    engine::Ref<engine::Node> _transform;
    bool _isOccupied;
    CharControllerBase* _charController = nullptr;
};

} // namespace lumbrook::hub
