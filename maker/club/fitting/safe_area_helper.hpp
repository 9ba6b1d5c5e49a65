#pragma once

#include "engine/core/screen.hpp"
#include "engine/ui/rect_transform.hpp"

#include <optional>
#include <vector>

namespace engine::ui {
class Canvas;
}

namespace quillora::subscription {

/// Watches the screen's safe area and measures the notches, in pixels. As a component it keeps its rectangle inside the
/// safe area while it is enabled: at the top and bottom in portrait, at the sides in landscape.
class SafeAreaHelper final : public engine::ui::WithRect<> {
public:
    /// Raised in the first frame, and whenever the safe area or the orientation changes.
    static inline engine::Event<> OnSafeAreaChanged;

    // An iPhone's insets are larger than what its notch and its home indicator take from the panel.
    static constexpr float IOS_SAFE_AREA_TOP_MARGIN = 54;
    static constexpr float IOS_SAFE_AREA_BOTTOM_MARGIN = 9;
    static constexpr float IOS_SAFE_AREA_X_OFFSET = 32;

    static void AutoInit();
    static void CheckSafeArea();

    static engine::Vec2 OffsetMin();
    static engine::Vec2 OffsetMax();
    static void UpdateRectTransform(engine::ui::RectTransform& rect) { rect.SetOffsets(OffsetMin(), OffsetMax()); }

    // An inset counts as a notch only on the edge where the device has its camera.
    static float TopNotchSize();
    static float BottomNotchSize();
    static float LeftNotchSize();
    /// In the canvas's units. Android leaves this edge to the navigation bar, which is wider than any notch.
    static float RightNotchSize(const engine::ui::Canvas* canvas);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    // The safe area and the orientation last applied; none at first, so that the first check applies.
    static inline engine::Rect lastSafeArea;
    static inline std::optional<engine::Orientation> lastScreenOrientation;
    /// Kept inside the safe area, in the order they were enabled.
    static inline std::vector<engine::Ref<engine::ui::RectTransform>> safeAreaTransforms;
};

} // namespace quillora::subscription
