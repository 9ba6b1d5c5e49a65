/*
 * Decides whether input on a character or capsule starts a drag, reports a capsule or goes to the
 * seat's handler. The order of the checks matters: a pull is tested before occupancy, which is how
 * it can lift a seated character.
 */
#include "game/hub/world/input/handlers/touchable_char_handler.hpp"

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/house/capsule_controller.hpp"
#include "game/hub/world/input/handlers/touchable_occupiable_object_handler.hpp"

namespace lumbrook::hub {

using namespace engine;

TouchableCharHandler::TouchableCharHandler(const TouchableDetector& touchableDetector,
                                           IObjectDragHandler<CharControllerBase>& dragHandler,
                                           TouchableOccupiableObjectHandler& occupiableObjectHandler)
    : TouchableDraggableObjectHandlerBase(touchableDetector, touch::CHARACTER, dragHandler),
      _occupiableObjectHandler(occupiableObjectHandler) {}

void TouchableCharHandler::HandleDetectedTouchable(InteractableCharBase& touchable, Vec2 position) {
    auto* character = dynamic_cast<CharControllerBase*>(&touchable);
    // A quick pull lifts a character even off a seat.
    if (IsDragging() && character) {
        BeginObjectDrag(*character);
    } else if (!HasClicked()) {
        // The base class has claimed the frame all the same, since something was found under the
        // finger.
        return;
    } else if (auto* capsule = dynamic_cast<CapsuleController*>(&touchable)) {
        CapsuleTouchStarted.Raise(*capsule);
    } else if (character && !character->IsPlacedInOccupiableObject()) {
        BeginObjectDrag(*character);
    } else {
        // Reached by a click on a seated character, or on a touchable that is neither a capsule
        // nor a `CharControllerBase`.
        _occupiableObjectHandler.ProcessInputOfOccupiedObjectByChar(InputType::Clicked, position, touchable);
    }
}

} // namespace lumbrook::hub
