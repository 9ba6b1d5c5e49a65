#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Watches the screen's safe area and measures the notches, in pixels. As a component it keeps its rectangle inside the
/// safe area: at the top and bottom in portrait, at the sides in landscape.
class SafeAreaHelper final : public engine::ui::WithRect<> {
public:
    /// Raised in the first frame, and whenever the safe area or the orientation changes.
    static inline engine::Event<> OnSafeAreaChanged;

    static void AutoInit();
    static void CheckSafeArea();

    static engine::Vec2 OffsetMin();
    static engine::Vec2 OffsetMax();
    static void UpdateRectTransform(engine::ui::RectTransform& rect) { rect.SetOffsets(OffsetMin(), OffsetMax()); }

    // An inset counts as a notch only on the edge where the device has its camera.
    static float TopNotchSize();
    static float BottomNotchSize();
    static float LeftNotchSize();
    /// Android leaves this edge to the navigation bar, which is wider than any notch.
    static float RightNotchSize() { return 0; }

    SafeAreaHelper();
};

} // namespace quillora::subscription
