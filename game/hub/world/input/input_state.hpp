#pragma once

namespace lumbrook::hub {

enum class InputState { Disabled, Normal, DragChar, DragFood, DragCamera };

/// What one frame of a press counts as.
enum class InputType { None, Clicked, Dragged };

/// What tutorials need of the hub's input.
class IInputManager {
public:
    virtual ~IInputManager() = default;

    /// Whether a character or food is being dragged; the camera does not count.
    virtual bool IsDragging() const = 0;
    /// Ends whatever drag runs as if the finger had lifted, drop included.
    virtual void CancelDragState() = 0;
    /// Switching off ends a drag first; switching on leaves one running.
    virtual void ToggleInput(bool isEnabled) = 0;
};

} // namespace lumbrook::hub
