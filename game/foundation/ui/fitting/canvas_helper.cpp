/*
 * Turns the screen's safe area into anchors for the panel. UpdateSafeArea restarts a timed series
 * of refits on an active node, and does a single refit at once on an inactive one.
 */
#include "game/foundation/ui/fitting/canvas_helper.hpp"

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook {

using namespace engine;

CanvasHelper::CanvasHelper(ui::RectTransform* safeAreaTransform, bool onlyHorizontal, ui::Canvas* canvas)
    : _safeAreaTransform(safeAreaTransform ? safeAreaTransform : GetNode().Get<ui::RectTransform>()),
      _canvas(canvas || !_safeAreaTransform ? canvas : _safeAreaTransform->GetNode().GetInParents<ui::Canvas>()),
      _onlyHorizontal(onlyHorizontal) {}

void CanvasHelper::UpdateSafeArea() {
    _routine.Stop();
    if (GetNode().IsActiveInScene()) {
        _routine = StartRoutine(KeepRefitting());
    } else {
        Refit();
    }
}

Routine CanvasHelper::KeepRefitting() {
    co_await NextFrame();
    // Gives 30 refits, from 0 to 14.5 seconds after the first frame.
    for (Seconds waited = 0; waited < WAIT_TOTAL_SECONDS; waited += WAIT_BETWEEN_UPDATES) {
        Refit();
        co_await WaitSeconds(WAIT_BETWEEN_UPDATES);
    }
}

void CanvasHelper::Refit() {
    if (!_safeAreaTransform) {
        Log::Warning("No safe area rect");
        return;
    }
    // The canvas's size in pixels; a panel outside any canvas is measured against the screen.
    const Vec2 pixels = _canvas ? _canvas->GetRect().Size() * _canvas->ScaleFactor() : Vec2(Screen::Size());
    // Anchors are fractions of the canvas: on 2400 pixels, a safe area from 120 to 2280 gives 0.05
    // and 0.95.
    Vec2 min = Screen::SafeArea().Min() / pixels;
    Vec2 max = Screen::SafeArea().Max() / pixels;
    if (_onlyHorizontal) {
        min.y = 0;
        max.y = 1;
    }
    _safeAreaTransform->SetAnchors(min, max);
}

} // namespace lumbrook
