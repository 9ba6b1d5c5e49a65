/*
 * Bursts confetti and, when the particle system reports that it has stopped, removes the box
 * handed over through `Initialize`.
 */
#include "game/foundation/effects/gift_box/gift_box_open_particles.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook {
namespace {

constexpr int SORTING_ORDER = 10;

} // namespace

GiftBoxOpenParticles::GiftBoxOpenParticles() {
    AddParticles(GetNode(), "Confetti", "shared/gift_box_open", {.order = SORTING_ORDER})
        .Stopped.Subscribe(this, &GiftBoxOpenParticles::RemoveBox);
}

void GiftBoxOpenParticles::Initialize(engine::Node& giftBoxVisual, bool destroyParentOnFinish, bool disableOnly) {
    _giftBoxVisual = &giftBoxVisual;
    _destroyParentOnFinish = destroyParentOnFinish;
    _disableOnly = disableOnly;
}

void GiftBoxOpenParticles::RemoveBox() const {
    // Empty if `Initialize` was not called or the box has gone in the meantime.
    if (!_giftBoxVisual) {
        return;
    }
    // Deactivating takes precedence: with both flags set, nothing is destroyed.
    if (_disableOnly) {
        _giftBoxVisual->SetActive(false);
    } else if (_destroyParentOnFinish) {
        _giftBoxVisual->Parent()->Parent()->Destroy();
    } else {
        _giftBoxVisual->Destroy();
    }
}

} // namespace lumbrook
