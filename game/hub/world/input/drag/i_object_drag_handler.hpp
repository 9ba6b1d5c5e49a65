#pragma once

#include "engine/core/math.hpp"

namespace lumbrook::hub {

/// Carries one drag of a `T` from the press to the drop. Positions are the finger's, in screen pixels.
template <class T>
class IObjectDragHandler {
public:
    virtual ~IObjectDragHandler() = default;

    virtual void BeginDrag(T& object) = 0;
    virtual void UpdateDrag(engine::Vec2 position) = 0;
    virtual void UpdateOverlappedCollisions(engine::Vec2 position) = 0;
    virtual void EndDrag(bool hasCameraMoved) = 0;
};

} // namespace lumbrook::hub
