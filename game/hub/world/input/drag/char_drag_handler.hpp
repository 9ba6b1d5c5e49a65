#pragma once

#include "game/hub/world/input/drag/char_drag_handler_event_args.hpp"
#include "game/hub/world/input/drag/char_overlap_collision_args.hpp"
#include "game/hub/world/input/drag/object_drag_handler_base.hpp"

namespace lumbrook::hub {

/// Follows the dragged character itself, which hangs above the finger, and drops it on the most important thing there:
/// a character, an occupiable object, the feeding station, a gift box, the house.
class CharDragHandler final
    : public ObjectDragHandlerBase<CharControllerBase, CharDragHandlerEventArgs, CharOverlapCollisionArgs> {
public:
    using ObjectDragHandlerBase::ObjectDragHandlerBase;

    /// A free character, or one that can merge with the dragged one.
    bool OverlappedCharPrecondition(CharControllerBase& candidate) const;
    /// One with room left.
    static bool OverlappedObjectPrecondition(OccupiableObject& object);
    static bool OverlappedFoodStationPrecondition(FeedingStationBase& station);
    static bool OverlappedGiftBoxPrecondition(GiftBoxBase& giftBox);

private:
    void UpdateOverlappedCollisions(CharControllerBase& dragged, engine::Vec2 fingerPosition) override;
    void ProcessOnEndDragState(CharControllerBase& dragged, bool hasCameraMoved) override;
};

} // namespace lumbrook::hub
