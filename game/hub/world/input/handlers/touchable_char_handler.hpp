#pragma once

#include "game/hub/world/input/handlers/touchable_draggable_object_handler_base.hpp"
#include "game/hub/world/objects/interactable_char_base.hpp"

namespace lumbrook::hub {

class CapsuleController;
class CharControllerBase;
class TouchableOccupiableObjectHandler;

/// Picks characters up and reports taps on capsules. A tap on a seated character goes to its seat; only a quick pull
/// lifts it off.
class TouchableCharHandler final
    : public TouchableDraggableObjectHandlerBase<InteractableCharBase, CharControllerBase> {
public:
    engine::Event<CapsuleController&> CapsuleTouchStarted;

    TouchableCharHandler(const TouchableDetector& touchableDetector,
                         IObjectDragHandler<CharControllerBase>& dragHandler,
                         TouchableOccupiableObjectHandler& occupiableObjectHandler);

private:
    InputState DragState() const override { return InputState::DragChar; }
    void HandleDetectedTouchable(InteractableCharBase& touchable, engine::Vec2 position) override;

    TouchableOccupiableObjectHandler& _occupiableObjectHandler;
};

} // namespace lumbrook::hub
