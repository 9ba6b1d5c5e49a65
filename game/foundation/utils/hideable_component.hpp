#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/shared/enums.hpp"

namespace lumbrook {

/// Something that can fade out of the way, as the claw game's interface does when the claw comes to its side.
class HideableComponent : public engine::Component {
public:
    explicit HideableComponent(Directions placementOnScreen = Directions::Left)
        : _placementOnScreen(placementOnScreen) {}

    Directions PlacementOnScreen() const { return _placementOnScreen; }

    virtual bool IsInteractable() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void ToggleRaycast(bool isEnabled) = 0;

private:
    Directions _placementOnScreen;
};

} // namespace lumbrook
