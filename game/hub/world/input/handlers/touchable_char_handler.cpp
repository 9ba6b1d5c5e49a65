#include "game/hub/world/input/handlers/touchable_char_handler.hpp"

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/input/handlers/touchable_occupiable_object_handler.hpp"

namespace lumbrook::hub {

using namespace engine;

TouchableCharHandler::TouchableCharHandler(const TouchableDetector& touchableDetector,
                                           IObjectDragHandler<CharControllerBase>& dragHandler,
                                           TouchableOccupiableObjectHandler& occupiableObjectHandler)
    : TouchableDraggableObjectHandlerBase(touchableDetector, touch::CHARACTER, dragHandler, InputState::DragChar),
      _occupiableObjectHandler(occupiableObjectHandler) {}

bool TouchableCharHandler::ProcessInput(InputType inputType, Vec2 position) {
    auto* touched = TryGetTouchable<InteractableCharBase>(position);
    if (auto* capsule = dynamic_cast<CapsuleController*>(touched); capsule && inputType == InputType::Clicked) {
        CapsuleTouchStarted.Raise(*capsule);
    } else if (auto* character = dynamic_cast<CharControllerBase*>(touched);
               character && inputType != InputType::None) {
        if (inputType == InputType::Clicked && character->IsPlacedInOccupiableObject()) {
            _occupiableObjectHandler.ProcessInputOfOccupiedObjectByChar(position, *character);
        } else {
            BeginObjectDrag(*character);
        }
    }
    return touched != nullptr;
}

} // namespace lumbrook::hub
