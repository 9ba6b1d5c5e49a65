#pragma once

#include "engine/ui/rect_transform.hpp"

namespace lumbrook {

/// Keeps its node's rectangle, a child of a canvas, inside the part of the screen that no notch covers.
class CanvasHelper final : public engine::ui::WithRect<> {
public:
    explicit CanvasHelper(bool onlyHorizontal = false) : _onlyHorizontal(onlyHorizontal) {}

    /// Refits now and then for a while, as phones report their safe area late after a turn.
    void UpdateSafeArea();

private:
    engine::Routine KeepRefitting();
    void Refit();

    bool _onlyHorizontal;
    engine::RoutineHandle _routine;
};

} // namespace lumbrook
