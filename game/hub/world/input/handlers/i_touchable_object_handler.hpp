#pragma once

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "game/hub/world/input/input_state.hpp"

namespace lumbrook::hub {

/// What the input manager needs of each of its touch handlers. Positions are the finger's, in screen pixels.
class ITouchableObjectHandler {
public:
    /// Asks the input manager for another state; the flag set lets it leave `Disabled`, which no handler asks.
    engine::Event<InputState, bool> StateChanged;
    /// Raised with the finger's position before the dragged object is moved.
    engine::Event<engine::Vec2> ObjectDragged;
    engine::Event<> ObjectDragEnded;

    virtual ~ITouchableObjectHandler() = default;

    /// True when the handler claims the frame.
    virtual bool ProcessInput(InputType inputType, engine::Vec2 position) = 0;
    /// The camera drag that followed a press has ended.
    virtual void ClearInput() = 0;
    virtual void SetCameraMovedFlag(bool hasCameraMoved) = 0;
    virtual void SetLastInputPosition(engine::Vec2 position) = 0;
};

} // namespace lumbrook::hub
