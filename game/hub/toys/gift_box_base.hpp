#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

namespace lumbrook::hub {

/// A locked toy as touches, characters and tutorials see it.
class GiftBoxBase : public InteractableWorldObject {
public:
    using InteractableWorldObject::InteractableWorldObject;

    ToyType Type() const { return _type; }
    /// In materials.
    int Price() const { return _price; }
    bool IsOpened() const { return _isOpened; }

protected:
    ToyType _type{};
    int _price = 0;
    bool _isOpened = false;
};

} // namespace lumbrook::hub
