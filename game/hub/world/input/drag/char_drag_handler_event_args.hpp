#pragma once

#include "game/hub/world/input/drag/object_drag_handler_event_args.hpp"

#include <functional>

namespace lumbrook::hub {

class CharControllerBase;
class FeedingStationBase;
class GiftBoxBase;
class OccupiableObject;
class ToyBase;

/// Called with the old and the new character when a merge replaces one.
using CharStageChangeCallback = std::function<void(CharControllerBase&, CharControllerBase&)>;
/// A drop on another character: the dragged one, the one under it, and the callback that the merge calls back.
using MergeCharsEventCallback =
    std::function<void(CharControllerBase&, CharControllerBase&, const CharStageChangeCallback&)>;

/// The events of a character's drag, and the drops that end it. A drop raises at most one of these.
class CharDragHandlerEventArgs : public ObjectDragHandlerEventArgs<CharControllerBase> {
public:
    engine::Event<CharControllerBase&, ToyBase&> ToyOccupied;
    /// On an occupiable object that is no toy.
    engine::Event<CharControllerBase&, OccupiableObject&> WorldObjectOccupied;
    engine::Event<CharControllerBase&, FeedingStationBase&> FeedingStationOccupied;
    engine::Event<CharControllerBase&, GiftBoxBase&> GiftBoxInteractionBegun;
    engine::Event<> HouseInteractionBegun;
    engine::Event<CharControllerBase&, CharControllerBase&, const CharStageChangeCallback&> CharDraggedOnChar;
    /// Raised by the callback that `CharDraggedOnChar` hands out.
    engine::Event<CharControllerBase&, CharControllerBase&> CharStageChanged;

    void ProcessOnObjectInteractionBeginEvent(CharControllerBase& character, OccupiableObject& object);
    void ProcessOnFeedingStationInteractionBeginEvent(CharControllerBase& character, FeedingStationBase& station) {
        FeedingStationOccupied.Raise(character, station);
    }
    void ProcessOnGiftBoxInteractionBeginEvent(CharControllerBase& character, GiftBoxBase& giftBox) {
        GiftBoxInteractionBegun.Raise(character, giftBox);
    }
    void ProcessOnHouseInteractionBeginEvent() { HouseInteractionBegun.Raise(); }
    void ProcessOnCharEndDragOnCharEvent(CharControllerBase& dragged, CharControllerBase& overlapped,
                                         const CharStageChangeCallback& onStageChange) {
        CharDraggedOnChar.Raise(dragged, overlapped, onStageChange);
    }
    void ProcessOnCharStageChangeEvent(CharControllerBase& oldChar, CharControllerBase& newChar) {
        CharStageChanged.Raise(oldChar, newChar);
    }
};

} // namespace lumbrook::hub
