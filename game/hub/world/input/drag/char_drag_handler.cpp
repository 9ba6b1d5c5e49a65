/*
 * Finds what a dragged character hangs over and turns the drop into an event. During the drag,
 * UpdateOverlappedCollisions searches for a target and keeps it in the shared collision records;
 * at the end, ProcessOnEndDragState takes the target from those records and raises the matching
 * event. Both go through the kinds in the same order, so a change to one order needs the same
 * change in the other.
 */
#include "game/hub/world/input/drag/char_drag_handler.hpp"

#include "game/hub/toys/base/toy_base.hpp"

namespace lumbrook::hub {

using namespace engine;

void CharDragHandlerEventArgs::ProcessOnObjectInteractionBeginEvent(CharControllerBase& character,
                                                                    OccupiableObject& object) {
    // Toys and other occupiable objects share one collision record, so they are told apart only
    // here, by their runtime type.
    if (auto* toy = dynamic_cast<ToyBase*>(&object)) {
        ToyOccupied.Raise(character, *toy);
    } else {
        WorldObjectOccupied.Raise(character, object);
    }
}

bool CharDragHandler::OverlappedCharPrecondition(CharControllerBase& candidate) const {
    const CharControllerBase* dragged = DraggedObject();
    // A busy candidate still qualifies if it can merge; with nothing dragged, only the free check
    // counts.
    return candidate.IsCharacterIsFree() || (dragged && candidate.CanMergePombles(*dragged));
}

bool CharDragHandler::OverlappedObjectPrecondition(OccupiableObject& object) {
    return !object.IsOccupied() || object.IsOccupiable();
}

bool CharDragHandler::OverlappedFoodStationPrecondition(FeedingStationBase& station) {
    return station.CanManuallyOccupyAnySeat();
}

bool CharDragHandler::OverlappedGiftBoxPrecondition(GiftBoxBase& giftBox) {
    return !giftBox.IsOpened();
}

void CharDragHandler::UpdateOverlappedCollisions(CharControllerBase& dragged, Vec2 /*fingerPosition*/) {
    const Vec3 world = dragged.GetCenterPosition();
    const Vec2 screen = TouchableDetector().GetWorldToScreenPosition(world);
    CharOverlapCollisionArgs& records = CollisionsData();
    // The first kind found wins; the kinds below it let go of what they held.
    bool found = false;
    const auto search = [&](auto& record, auto precondition) {
        if (found) {
            // Over a toy and the house at once, the toy is found second, and the station, gift box
            // and house records are cleared. Merely skipping them could leave a target from an
            // earlier frame.
            TryClearOverlappedCollision(dragged, record);
        } else {
            found = ProcessOverlappedCollisions(dragged, screen, world, record, precondition);
        }
    };
    search(records.CharOverlapCharCollision(),
           [this](CharControllerBase& candidate) { return OverlappedCharPrecondition(candidate); });
    search(records.CharOverlapOccupiableObjectCollision(), OverlappedObjectPrecondition);
    search(records.CharOverlapFeedingStationCollision(), OverlappedFoodStationPrecondition);
    search(records.CharOverlapGiftBoxCollision(), OverlappedGiftBoxPrecondition);
    search(records.CharOverlapHouseCollision(), [](InteractableWorldObject&) { return true; });
}

void CharDragHandler::ProcessOnEndDragState(CharControllerBase& dragged, bool hasCameraMoved) {
    CharOverlapCollisionArgs& records = CollisionsData();
    CharDragHandlerEventArgs& events = EventsHolder();
    if (auto* other = TakeDropTarget(records.CharOverlapCharCollision())) {
        // The callback refers to the events and may be kept by whoever handles the merge, so
        // WhileAlive ties it to this handler's life.
        const CharStageChangeCallback onStageChange =
            WhileAlive(this, [&events](CharControllerBase& oldChar, CharControllerBase& newChar) {
                events.ProcessOnCharStageChangeEvent(oldChar, newChar);
            });
        events.ProcessOnCharEndDragOnCharEvent(dragged, *other, onStageChange);
    } else if (auto* object = TakeDropTarget(records.CharOverlapOccupiableObjectCollision())) {
        events.ProcessOnObjectInteractionBeginEvent(dragged, *object);
    } else if (auto* station = TakeDropTarget(records.CharOverlapFeedingStationCollision())) {
        events.ProcessOnFeedingStationInteractionBeginEvent(dragged, *station);
    } else if (auto* giftBox = TakeDropTarget(records.CharOverlapGiftBoxCollision())) {
        events.ProcessOnGiftBoxInteractionBeginEvent(dragged, *giftBox);
    } else if (TakeDropTarget(records.CharOverlapHouseCollision()) && !hasCameraMoved) {
        // After a camera move the house target is still taken from its record, but no event is
        // raised.
        events.ProcessOnHouseInteractionBeginEvent();
    }
}

} // namespace lumbrook::hub
