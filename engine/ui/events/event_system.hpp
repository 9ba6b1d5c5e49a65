#pragma once

#include "engine/ui/events/pointer_event.hpp"

namespace engine::ui {

/// Turns touches into pointer events and gives typing to the text field that has the focus.
class EventSystem {
public:
    /// Once a frame, after `Input::BeginFrame` and before the updates. With no finger down it does next to nothing.
    static void Dispatch();
    /// Forgets all fingers without telling anyone.
    static void Reset();

    /// Whether that finger is over a graphic that blocks touches; right from its first frame to its last.
    static bool IsPointerOverUi(int fingerId);

    /// How far a finger moves before it drags, in screen pixels.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);
    /// From within `OnBeginDrag`: the drag handlers of `receiver` get the beginning too, and alone get the rest.
    static void HandOverDrag(const PointerEvent& event, Node& receiver);
};

} // namespace engine::ui
