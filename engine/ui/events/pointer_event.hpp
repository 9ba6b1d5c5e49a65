#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/node.hpp"

namespace engine::ui {

/// What lies under a finger: a graphic, or a collider seen by a camera that sends pointer events.
struct PointerHit {
    Ref<Node> node;
    Vec3 worldPosition{0};
    bool isWorld = false;

    bool IsValid() const { return static_cast<bool>(node); }
};

/// One finger. Positions are screen pixels, y up.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    /// The movement in this frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    PointerHit hit;
    PointerHit pressHit;
};

// A component derives from the interfaces that it wants. Each kind of event goes to the nearest node, on or above the
// one that was hit, that has an enabled component of that kind, and there to all such components.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger lifts, or earlier when another node starts a drag with it.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Right after the up, if the finger lifts over the node that it pressed and no drag began.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the others, these reach every node above the hit. A finger that lifts leaves.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// With the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger moves, from that of the beginning on.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

} // namespace engine::ui
