#pragma once

#include "engine/core/ref.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace lumbrook {

/// Keeps a panel, a child of a canvas, inside the part of the screen that no notch covers.
class CanvasHelper final : public engine::Component {
public:
    static constexpr engine::Seconds WAIT_TOTAL_SECONDS = 15;
    static constexpr engine::Seconds WAIT_BETWEEN_UPDATES = 0.5f;

    /// Without a panel, the one of its own node; without a canvas, the one around the panel.
    explicit CanvasHelper(engine::ui::RectTransform* safeAreaTransform = nullptr, bool onlyHorizontal = false,
                          engine::ui::Canvas* canvas = nullptr);

    /// Refits now and then for a while, as phones report their safe area late after a turn.
    void UpdateSafeArea();

private:
    engine::Routine KeepRefitting();
    void Refit();

    engine::Ref<engine::ui::RectTransform> _safeAreaTransform;
    /// Whose pixels the safe area is measured against.
    engine::Ref<engine::ui::Canvas> _canvas;
    bool _onlyHorizontal;
    engine::RoutineHandle _routine;
};

} // namespace lumbrook
