#include "maker/base/ads/surfaces/in_game_ad_unit_click_handler.hpp"

#include "engine/input/collider.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "maker/base/ads/surfaces/in_game_ad_unit.hpp"

namespace quillora {

void InGameAdUnitClickHandler::OnCreate() {
    ad_unit = GetNode().GetInParents<InGameAdUnit>();
    if (!ad_unit) {
        return SetEnabled(false);
    }
    if (ad_unit->AdRenderType() == InGameAdUnit::RenderType::UI) {
        graphic = GetNode().Get<engine::ui::Graphic>();
    } else {
        collider = GetNode().Get<engine::Collider>();
    }
    OnHandleClickStateChanged(*ad_unit, ad_unit->HandleClick());
    ad_unit->HandleClickStateChangedEvent.Subscribe(this, &InGameAdUnitClickHandler::OnHandleClickStateChanged);
}

void InGameAdUnitClickHandler::OnHandleClickStateChanged(InGameAdUnit& /*unit*/, bool value) {
    SetEnabled(value);
    if (graphic) {
        graphic->SetBlocksTouches(value);
    }
    if (collider) {
        collider->SetEnabled(value);
    }
}

void InGameAdUnitClickHandler::OnPointerClick(const engine::ui::PointerEvent& /*event*/) {
    OnClick();
}

void InGameAdUnitClickHandler::OnClick() {
    if (IsEnabled() && ad_unit) {
        ad_unit->Interact();
    }
}

} // namespace quillora
