#pragma once

#include "engine/input/collider.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/graphic.hpp"

namespace quillora {

class InGameAdUnit;

/// Turns taps on its node's collider or graphic into an interaction with the ad surface above it.
class InGameAdUnitClickHandler final : public engine::Component, public engine::ui::ClickHandler {
public:
    void OnCreate() override;
    void OnPointerClick(const engine::ui::PointerEvent& event) override;
    /// A completed tap on the collider or a click on the graphic.
    void OnClick();

private:
    void OnHandleClickStateChanged(InGameAdUnit& unit, bool value);

    engine::Ref<InGameAdUnit> ad_unit;
    /// One of the two, by the surface's render type.
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::ui::Graphic> graphic;
};

} // namespace quillora
