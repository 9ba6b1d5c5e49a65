#pragma once

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace lumbrook {

/// The confetti of an opened gift box. When it has settled it hides or destroys what is left of the box.
class GiftBoxOpenParticles final : public engine::Component {
public:
    GiftBoxOpenParticles();

    /// With `destroyParentOnFinish`, the node two levels above the box is destroyed in its place.
    void Initialize(engine::Node& giftBoxVisual, bool destroyParentOnFinish, bool disableOnly);

private:
    void RemoveBox() const;

    engine::Ref<engine::Node> _giftBoxVisual;
    bool _destroyParentOnFinish = false;
    bool _disableOnly = false;
};

} // namespace lumbrook
