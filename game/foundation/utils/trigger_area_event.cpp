/*
 * Relays the enter and exit events of the node's collider through two events of its own,
 * subscribed in OnCreate, when the collider must already exist.
 */
#include "game/foundation/utils/trigger_area_event.hpp"

#include "engine/input/collider.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook {

void TriggerAreaEvent::OnCreate() {
    engine::Collider& trigger = *GetNode().Get<engine::Collider>();
    trigger.TriggerEntered.Subscribe(this, [this](engine::Collider& other) { triggerEnter.Raise(other); });
    trigger.TriggerExited.Subscribe(this, [this](engine::Collider& other) { triggerExit.Raise(other); });
}

} // namespace lumbrook
