/*
 * Turns a trigger's enter and exit events into wading calls on nodes that have a
 * CharEffectsTrigger; other colliders are ignored.
 */
#include "game/hub/world/stage/water.hpp"

#include "game/hub/world/objects/char_effects_trigger.hpp"

namespace lumbrook::hub {

using namespace engine;

Water::Water(Collider& trigger) {
    trigger.TriggerEntered.Subscribe(this, [&trigger](Collider& other) {
        if (auto* wader = other.GetNode().Get<CharEffectsTrigger>()) {
            // The bounds are read at each entry, so they are those of that moment.
            wader->TriggerWaterEnter(trigger.WorldBounds());
        }
    });
    trigger.TriggerExited.Subscribe(this, [](Collider& other) {
        if (auto* wader = other.GetNode().Get<CharEffectsTrigger>()) {
            wader->TriggerWaterExit();
        }
    });
}

} // namespace lumbrook::hub
