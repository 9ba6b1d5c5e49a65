#pragma once

#include "game/hub/world/objects/interactable_char_base.hpp"

namespace lumbrook::hub {

/// Sits beside a small collider at a character's feet, and passes on the water's notices.
class CharEffectsTrigger final : public engine::Component {
public:
    explicit CharEffectsTrigger(InteractableCharBase& charController) : _charController(charController) {}

    /// The top of the bounds is the water's surface.
    void TriggerWaterEnter(const engine::Bounds& waterBounds) { _charController.OnBeachPoolEnter(waterBounds); }
    void TriggerWaterExit() { _charController.OnBeachPoolExit(); }

private:
    InteractableCharBase& _charController;
};

} // namespace lumbrook::hub
