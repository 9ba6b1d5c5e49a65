#include "maker/base/ads/surfaces/in_game_ad_unit_click_handler.hpp"

#include "engine/input/collider.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "maker/base/ads/surfaces/in_game_ad_unit.hpp"

namespace quillora {

void InGameAdUnitClickHandler::OnCreate() {
    _adUnit = GetNode().GetInParents<InGameAdUnit>();
    if (!_adUnit) {
        return SetEnabled(false);
    }
    if (_adUnit->AdRenderType() == InGameAdUnit::RenderType::UI) {
        _graphic = GetNode().Get<engine::ui::Graphic>();
    } else {
        _collider = GetNode().Get<engine::Collider>();
    }
    OnHandleClickStateChanged(*_adUnit, _adUnit->HandleClick());
    _adUnit->HandleClickStateChangedEvent.Subscribe(this, &InGameAdUnitClickHandler::OnHandleClickStateChanged);
}

void InGameAdUnitClickHandler::OnHandleClickStateChanged(InGameAdUnit& /*unit*/, bool value) {
    SetEnabled(value);
    if (_graphic) {
        _graphic->SetBlocksTouches(value);
    }
    if (_collider) {
        _collider->SetEnabled(value);
    }
}

void InGameAdUnitClickHandler::OnPointerClick(const engine::ui::PointerEvent& /*event*/) {
    OnClick();
}

void InGameAdUnitClickHandler::OnClick() {
    if (IsEnabled() && _adUnit) {
        _adUnit->Interact();
    }
}

} // namespace quillora
