/*
 * Carries out the base class's fading and touch switching through one canvas group on the node.
 */
#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/foundation/utils/hideable_component.hpp"

namespace lumbrook {

/// Fades its node and everything beneath it, never below `minAlpha`.
class Hideable : public HideableComponent {
public:
    explicit Hideable(Directions placementOnScreen, float minAlpha = 0)
        : HideableComponent(placementOnScreen), _minAlpha(minAlpha) {}

    bool IsInteractable() const override { return _canvasGroup.IsInteractable(); }
    // With a minimum of 0.3, an alpha of 0.1 becomes 0.3 and 1 stays 1.
    void SetAlpha(float alpha) override { _canvasGroup.SetAlpha(std::max(_minAlpha, alpha)); }
    void ToggleRaycast(bool isEnabled) override {
        _canvasGroup.SetInteractable(isEnabled);
        _canvasGroup.SetBlocksTouches(isEnabled);
    }

private:
    float _minAlpha;
    // A group already on the node is reused, so its alpha and touch settings are changed from
    // here.
    engine::ui::CanvasGroup& _canvasGroup = GetNode().GetOrAdd<engine::ui::CanvasGroup>();
};

} // namespace lumbrook
