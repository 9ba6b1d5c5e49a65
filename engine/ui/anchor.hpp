#pragma once

#include "engine/core/math.hpp"

namespace engine::ui {

/// Indexes a `Vec2`.
enum Axis { Horizontal, Vertical };

/// How a rectangle hangs in its parent, all as fractions from the bottom left. It stretches along an axis on which
/// `min` and `max` differ. Where something is aligned by an anchor, only the pivot counts.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max = min;
    Vec2 pivot{(min.x + max.x) / 2, (min.y + max.y) / 2};

    constexpr Anchor WithPivot(Vec2 newPivot) const { return {min, max, newPivot}; }
    /// Positioned, scaled and turned by its middle.
    constexpr Anchor Centered() const { return WithPivot({0.5f, 0.5f}); }
    bool Stretches(Axis axis) const { return min[axis] != max[axis]; }
};

// Each has its pivot at the same side or corner, so position 0 is flush with it.
inline constexpr Anchor TopLeft{{0, 1}};
inline constexpr Anchor Top{{0.5f, 1}};
inline constexpr Anchor TopRight{{1, 1}};
inline constexpr Anchor Left{{0, 0.5f}};
inline constexpr Anchor Center{{0.5f, 0.5f}};
inline constexpr Anchor Right{{1, 0.5f}};
inline constexpr Anchor BottomLeft{{0, 0}};
inline constexpr Anchor Bottom{{0.5f, 0}};
inline constexpr Anchor BottomRight{{1, 0}};

inline constexpr Anchor Fill{{0, 0}, {1, 1}};
inline constexpr Anchor TopEdge{{0, 1}, {1, 1}};
inline constexpr Anchor BottomEdge{{0, 0}, {1, 0}};
inline constexpr Anchor LeftEdge{{0, 0}, {0, 1}};
inline constexpr Anchor RightEdge{{1, 0}, {1, 1}};
inline constexpr Anchor FullWidth{{0, 0.5f}, {1, 0.5f}};
inline constexpr Anchor FullHeight{{0.5f, 0}, {0.5f, 1}};

/// Space at the four sides of a rectangle: `20`, `{horizontal, vertical}` or `{left, top, right, bottom}`.
struct Edges {
    float left;
    float top;
    float right;
    float bottom;

    constexpr Edges(float all = 0) : Edges(all, all) {}
    constexpr Edges(float horizontal, float vertical) : Edges(horizontal, vertical, horizontal, vertical) {}
    constexpr Edges(float atLeft, float atTop, float atRight, float atBottom)
        : left(atLeft), top(atTop), right(atRight), bottom(atBottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + Vec2{left, bottom}, rect.Max() - Vec2{right, top});
    }
};

} // namespace engine::ui
