#pragma once

#include "engine/physics/rigid_body.hpp"
#include "game/claw/items/item_base.hpp"

namespace lumbrook::claw {

/// The trigger at a claw's head. It tells of every item that comes into it while it is switched on.
class ItemsDetector final : public engine::Component {
public:
    engine::Event<ItemBase&> OnItemDetected;

    explicit ItemsDetector(engine::RigidBody& trigger) : _trigger(trigger) {
        _trigger.TriggerEntered.Subscribe(this, [this](engine::RigidBody& body) {
            if (auto* item = body.GetNode().Get<ItemBase>()) {
                OnItemDetected.Raise(*item);
            }
        });
    }

    engine::RigidBody& Trigger() const { return _trigger; }
    void Toggle(bool isEnabled) { _trigger.SetEnabled(isEnabled); }

private:
    engine::RigidBody& _trigger;
};

} // namespace lumbrook::claw
