#include "game/foundation/ui/hints/hint_ui.hpp"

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
