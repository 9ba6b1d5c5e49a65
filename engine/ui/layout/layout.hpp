#pragma once

#include "engine/ui/anchor.hpp"

namespace engine::ui {

class RectTransform;

/// A component whose content has a size of its own: a text, an image, a layout group.
class ContentSize {
public:
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~ContentSize() = default;
};

/// Runs the layout groups and size fitters: only where something changed, and widths before heights, since a text's
/// height follows from its width.
class Layout {
public:
    /// Lays out a rectangle and all beneath it now, also while it is inactive.
    static void Rebuild(RectTransform& rect);
    /// Has it laid out before the next frame is drawn. The engine's own components see to this themselves.
    static void MarkDirty(RectTransform& rect);
    /// Refits the canvases and lays out all that is dirty. Once a frame, after the late updates.
    static void Update();

    /// The room that a rectangle asks of its group: what its `LayoutElement` says, else its content's size if it has a
    /// `SizeFitter` for that axis, else the size that it has.
    static float WantedSize(const RectTransform& rect, Axis axis);
};

} // namespace engine::ui
