/*
 * Binds the food drag's events to the module's public names, and implements how the handler finds
 * a character and resolves the drop.
 */
#include "game/hub/world/input/drag/food_drag_module.hpp"

#include "game/hub/world/input/drag/food_drag_handler.hpp"

namespace lumbrook::hub {

using namespace engine;

// The base class is built first, so the holder and the record exist when these references bind to
// them. Nothing is forwarded: subscribing to `FoodDragStarted` is subscribing to the holder's
// `DragStarted`.
FoodDragModule::FoodDragModule(const hub::TouchableDetector& touchableDetector, int charsLayer)
    : ObjectDragModule(touchableDetector, std::make_unique<FoodOverlapCollisionArgs>(charsLayer)),
      FoodDragStarted(EventsHolder().DragStarted), FoodDragged(EventsHolder().DragUpdated),
      FoodDragEnded(EventsHolder().DragEnded),
      FoodDragOverlapStarted(OverlappingCollisionData().FoodOverlapCharCollision().DragOverlapStarted),
      FoodDragOverlapEnded(OverlappingCollisionData().FoodOverlapCharCollision().DragOverlapEnded),
      FoodDraggedOnChar(EventsHolder().FoodDraggedOnChar) {}

// Defined here because the base class's `unique_ptr` members need the handler and the args as
// complete types to delete them, and the module's header only declares them.
FoodDragModule::~FoodDragModule() = default;

bool FoodDragHandler::OverlappedCharPrecondition(CharControllerBase& character) {
    return !character.IsPlacedInOccupiableObject() && !character.IsTalking() && !character.IsEating();
}

void FoodDragHandler::UpdateOverlappedCollisions(FoodItem& dragged, Vec2 fingerPosition) {
    // The ray follows the finger, not the food.
    ProcessOverlappedCollisions(dragged, fingerPosition, dragged.GetNode().Position(),
                                CollisionsData().FoodOverlapCharCollision(), OverlappedCharPrecondition);
}

void FoodDragHandler::ProcessOnEndDragState(FoodItem& dragged, bool /*hasCameraMoved*/) {
    FoodOverlapCharCollision& record = CollisionsData().FoodOverlapCharCollision();
    CharControllerBase* character = TakeDropTarget(record);
    // With no target, or one that is inactive, neither a drop nor an overlap end is raised.
    if (!character) {
        return;
    }
    // It may have sat down, or begun to talk or to eat, while the finger rested.
    if (OverlappedCharPrecondition(*character)) {
        EventsHolder().ProcessOnFoodEndDragOnCharEvent(dragged, *character);
    } else {
        // `TakeDropTarget` has already sent the touch end, so only the overlap's end remains to be
        // told.
        record.EndOverlap(dragged);
    }
}

} // namespace lumbrook::hub
