/*
 * Holds one spot's state and sends each change of it through SetCapsuleSpotState, which sets the
 * collider, writes the saved data and raises StateChange. The spot listens to its own event to
 * redraw itself, and the house listens to the same event to grow and to refill. Handlers run
 * inside the call, so a spot that has just become empty may be occupied again when the call
 * returns.
 */
#include "game/hub/world/house/capsule_spot.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/text/world_text.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/world/house/capsule_controller.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

/// How far the materials icon is painted over while the price is out of reach.
constexpr float REPAINT_AMOUNT = 0.25F;

} // namespace

CapsuleSpot::CapsuleSpot(const Definition& definition)
    : InteractableWorldObject(definition.object), _parts(definition) {
    StateChange.Subscribe(this, &CapsuleSpot::UpdateGraphics);
}

void CapsuleSpot::Init(int spotId, CapsuleSpotState state) {
    // The id comes first, because setting the state writes it to the saved data under this id.
    _spotId = spotId;
    SetCapsuleSpotState(state);
}

void CapsuleSpot::Init(int spotId, CapsuleSpotState state, int price) {
    // The price comes before the state, whose handler draws it on the sign of a locked spot.
    _price = price;
    Init(spotId, state);
}

void CapsuleSpot::UpdateManually() {
    if (_capsule) {
        _capsule->UpdateManually();
    }
}

void CapsuleSpot::SetCapsuleSpotState(CapsuleSpotState state) {
    _state = state;
    ToggleInteractableCollider(IsLocked());
    CharsData().ChangeCapsuleSpotState(_spotId, state);
    StateChange.Raise(*this, state);
}

void CapsuleSpot::UpdateGraphics(CapsuleSpot& /*spot*/, CapsuleSpotState state) {
    const bool isLocked = state == CapsuleSpotState::Locked;
    _parts.platform.SetActive(!isLocked);
    _parts.priceSign.SetActive(isLocked);
    UpdatePriceVisual();
}

bool CapsuleSpot::IsPurchasable() const {
    // A price equal to the balance is enough: 50 out of 50 buys the spot and leaves 0.
    return IsLocked() && _price <= PlayerData().Materials();
}

bool CapsuleSpot::TryAddCapsule(CapsuleController& capsule, bool ignoreState) {
    // A restored spot is already occupied before its capsule is put back, so only `ignoreState`
    // lets that capsule in.
    const bool accepts = ignoreState ? !IsLocked() : IsCapsuleSpotFree() || _state == CapsuleSpotState::Reserved;
    if (accepts) {
        _capsule = &capsule;
        SetCapsuleSpotState(CapsuleSpotState::Occupied);
    }
    return accepts;
}

void CapsuleSpot::ClearCapsule() {
    if (IsTaken()) {
        // Cleared before the state changes: a handler may seat the next capsule at once, and
        // clearing afterwards would wipe it.
        _capsule = nullptr;
        SetCapsuleSpotState(CapsuleSpotState::Empty);
    }
}

bool CapsuleSpot::TryBuyAndUnlockCapsuleSpot(const std::function<void()>& onUnlock) {
    if (!IsPurchasable()) {
        return false;
    }
    SetCapsuleSpotState(CapsuleSpotState::Empty);
    if (onUnlock) {
        onUnlock();
    }
    PlayerData().SetMaterials(PlayerData().Materials() - _price);
    return true;
}

void CapsuleSpot::UpdatePriceVisual() {
    if (!IsLocked()) {
        return;
    }
    _parts.priceText.SetText(std::to_string(_price));
    _parts.priceText.SetColor(IsPurchasable() ? priceEnoughColor : priceNotEnoughColor);
    _parts.currencyRenderer.SetSolidFill(priceNotEnoughColor, IsPurchasable() ? 0 : REPAINT_AMOUNT);
}

} // namespace lumbrook::hub
