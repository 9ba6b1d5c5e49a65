#pragma once

#include "engine/core/event.hpp"
#include "game/hub/world/input/drag/i_object_drag_handler.hpp"

#include <functional>
#include <memory>

namespace lumbrook::hub {

class CharControllerBase;
class FeedingStationBase;
class GiftBoxBase;
class OccupiableObject;
class TouchableDetector;
class ToyBase;

/// Called with the old and the new character when a merge replaces one.
using CharStageChangeCallback = std::function<void(CharControllerBase&, CharControllerBase&)>;
/// A drop on another character: the dragged one, the one it was dropped on, and whom to tell if a merge replaces one.
using MergeCharsEventCallback =
    std::function<void(CharControllerBase&, CharControllerBase&, const CharStageChangeCallback&)>;

/// Tells of a character's drag. The first argument is always the dragged character.
class CharDragModule {
public:
    engine::Event<CharControllerBase&> CharDragStarted;
    /// On every pressed frame, with the finger's screen position.
    engine::Event<CharControllerBase&, engine::Vec2> CharDragged;
    /// Before the drop is resolved.
    engine::Event<CharControllerBase&> CharDragEnded;
    /// Over another character. The one that receives the drop gets no end of the overlap.
    engine::Event<CharControllerBase&, CharControllerBase&> CharDragOverlapStarted;
    engine::Event<CharControllerBase&, CharControllerBase&> CharDragOverlapEnded;

    // A drop raises at most one of these.
    engine::EventFor<MergeCharsEventCallback> CharDraggedOnChar;
    engine::Event<CharControllerBase&, ToyBase&> CharDraggedOnToy;
    engine::Event<CharControllerBase&, OccupiableObject&> CharDraggedOnWorldObject;
    engine::Event<CharControllerBase&, FeedingStationBase&> CharDraggedOnFeedingStation;
    engine::Event<CharControllerBase&, GiftBoxBase&> CharDraggedOnGiftBox;
    engine::Event<> HouseInteractionBegun;

    /// Raised by the callback that `CharDraggedOnChar` hands out.
    engine::Event<CharControllerBase&, CharControllerBase&> CharStageChanged;

    explicit CharDragModule(TouchableDetector& touchableDetector);

    IObjectDragHandler<CharControllerBase>& DragHandler() const { return *_dragHandler; }

private:
    std::unique_ptr<IObjectDragHandler<CharControllerBase>> _dragHandler;
};

} // namespace lumbrook::hub
