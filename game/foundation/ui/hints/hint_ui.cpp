#include "game/foundation/ui/hints/hint_ui.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/screen_space.hpp"
#include "game/foundation/ui/ui_kit.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr float HAND_SCALE = 1.7f;

} // namespace

HintUI::HintUI()
    : _animator(GetNode().Add<HintSpineAnimator>(
          kit::AddFigure(GetNode(), {.name = "Hand", .rig = HINT_RIG, .scale = HAND_SCALE}))) {
    GetNode().SetActive(false);
}

void HintUI::SetPosition(ui::RectTransform& target, Vec2 offset) {
    _positionRefreshRoutine.Stop();
    _lastTarget = target;
    _lastOffset = offset;
    GetNode().SetPosition(target.GetNode().LocalToWorld(Vec3(target.LocalRect().Center() + offset, 0)));
    // The hand hangs below and to the right of its fingertip; near an edge it is turned to reach in from the
    // middle of the screen instead, so that it is never cut off.
    const Vec2 point = ui::ScreenPointOf(target.GetNode(), Vec3(target.LocalRect().Center(), 0));
    const Vec2 middle = Screen::Size() * 0.5F;
    GetNode().SetLocalScale(Vec3(point.x > middle.x ? -1 : 1, point.y < middle.y ? -1 : 1, 1));
}

void HintUI::RefreshPosition() {
    if (_lastTarget && GetNode().IsActiveInScene()) {
        _positionRefreshRoutine.Stop();
        _positionRefreshRoutine = StartRoutine(PlaceAgain());
    }
}

Routine HintUI::PlaceAgain() {
    co_await NextFrame();
    if (_lastTarget) {
        SetPosition(*_lastTarget, _lastOffset);
    }
}

} // namespace lumbrook
