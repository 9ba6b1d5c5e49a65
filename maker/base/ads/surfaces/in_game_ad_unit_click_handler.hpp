#pragma once

#include "engine/ui/events/pointer_event.hpp"

namespace quillora {

class InGameAdUnit;

/// Turns taps on its node's collider or graphic into an interaction with the ad surface above it.
class InGameAdUnitClickHandler final : public engine::Component, public engine::ui::ClickHandler {
public:
    void OnCreate() override;
    void OnPointerClick(const engine::ui::PointerEvent& event) override;

private:
    void OnHandleClickStateChanged(InGameAdUnit& unit, bool value);

    engine::Ref<InGameAdUnit> _adUnit;
};

} // namespace quillora
