#pragma once

#include "game/hub/world/input/drag/char_drag_handler_event_args.hpp"
#include "game/hub/world/input/drag/object_drag_module.hpp"

namespace lumbrook::hub {

class CharDragHandler;
class CharOverlapCollisionArgs;

/// Tells of a character's drag. The first argument is always the dragged character. Its events are those of its
/// event holder and of the record of characters, under the names that their subscribers know.
class CharDragModule final
    : public ObjectDragModule<CharControllerBase, CharDragHandlerEventArgs, CharOverlapCollisionArgs, CharDragHandler> {
public:
    CharDragModule(const hub::TouchableDetector& touchableDetector, int charsLayer, int toysLayer, int giftboxLayer);
    ~CharDragModule();

    engine::Event<CharControllerBase&>& CharDragStarted = EventsHolder().DragStarted;
    /// On every pressed frame, with the finger's screen position.
    engine::Event<CharControllerBase&, engine::Vec2>& CharDragged = EventsHolder().DragUpdated;
    /// Before the drop is resolved.
    engine::Event<CharControllerBase&>& CharDragEnded = EventsHolder().DragEnded;
    /// Over another character. The one that receives the drop gets no end of the overlap.
    engine::Event<CharControllerBase&, CharControllerBase&>& CharDragOverlapStarted;
    engine::Event<CharControllerBase&, CharControllerBase&>& CharDragOverlapEnded;

    // A drop raises at most one of these.
    engine::Event<CharControllerBase&, CharControllerBase&, const CharStageChangeCallback&>& CharDraggedOnChar =
        EventsHolder().CharDraggedOnChar;
    engine::Event<CharControllerBase&, ToyBase&>& CharDraggedOnToy = EventsHolder().ToyOccupied;
    engine::Event<CharControllerBase&, OccupiableObject&>& CharDraggedOnWorldObject =
        EventsHolder().WorldObjectOccupied;
    engine::Event<CharControllerBase&, FeedingStationBase&>& CharDraggedOnFeedingStation =
        EventsHolder().FeedingStationOccupied;
    engine::Event<CharControllerBase&, GiftBoxBase&>& CharDraggedOnGiftBox = EventsHolder().GiftBoxInteractionBegun;
    engine::Event<>& HouseInteractionBegun = EventsHolder().HouseInteractionBegun;

    /// Raised by the callback that `CharDraggedOnChar` hands out.
    engine::Event<CharControllerBase&, CharControllerBase&>& CharStageChanged = EventsHolder().CharStageChanged;
};

} // namespace lumbrook::hub
