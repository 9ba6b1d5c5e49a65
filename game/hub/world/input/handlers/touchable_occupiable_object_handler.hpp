#pragma once

#include "game/hub/world/input/handlers/touchable_object_handler_base.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"

namespace lumbrook::hub {

class ToyBase;

/// Reports taps on toys and seats. An occupied one can be tapped in quick succession without moving the camera.
class TouchableOccupiableObjectHandler final : public TouchableClickHandlerBase<OccupiableObject> {
public:
    /// With the finger's position in the world.
    engine::Event<ToyBase&, engine::Vec3> ToyTouchStarted;
    /// The same for an object that is no toy.
    engine::Event<OccupiableObject&, engine::Vec3> OccupiableObjectTouchStarted;

    explicit TouchableOccupiableObjectHandler(const TouchableDetector& touchableDetector)
        : TouchableClickHandlerBase(touchableDetector, touch::OCCUPIABLE_OBJECT) {}

    /// Counts a click on a seated character as one on its object, if that is under the finger too.
    void ProcessInputOfOccupiedObjectByChar(InputType inputType, engine::Vec2 position,
                                            const InteractableCharBase& character);
    /// The object exists and is taken.
    static bool IsObjectOccupied(OccupiableObject& object) { return object.IsOccupied(); }

private:
    void HandleClick(OccupiableObject& object, engine::Vec2 position) override;
    void HandleSelectedOccupiableObject(OccupiableObject& object, engine::Vec2 position);
};

} // namespace lumbrook::hub
