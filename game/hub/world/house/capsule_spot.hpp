#pragma once

#include "engine/core/color.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"

#include <functional>

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace lumbrook::hub {

class CapsuleController;

/// One place in the row before the house: a price sign while it is locked, then a seat for a capsule. Every change of
/// its state is saved at once.
class CapsuleSpot final : public InteractableWorldObject {
public:
    struct Definition {
        WorldObjectDefinition object;
        engine::Node& priceSign;
        engine::Node& platform;
        engine::WorldText& priceText;
        engine::SpriteRenderer& currencyRenderer;
    };

    engine::Event<CapsuleSpot&, CapsuleSpotState> StateChange;

    /// The price tag's colour while the balance is below the price, and once it covers it.
    engine::Color priceNotEnoughColor = engine::Color::Hex(0xee4a5e);
    engine::Color priceEnoughColor = engine::Color::Hex(0x2f9e54);

    explicit CapsuleSpot(const Definition& definition);

    void Init(int spotId, CapsuleSpotState state);
    void Init(int spotId, CapsuleSpotState state, int price);
    void UpdateManually();

    int SpotId() const { return _spotId; }
    /// In materials.
    int Price() const { return _price; }
    CapsuleSpotState State() const { return _state; }
    void SetCapsuleSpotState(CapsuleSpotState state);
    bool IsCapsuleSpotFree() const { return _state == CapsuleSpotState::Empty; }
    bool IsLocked() const { return _state == CapsuleSpotState::Locked; }
    /// Reserved or occupied.
    bool IsTaken() const { return !IsLocked() && !IsCapsuleSpotFree(); }
    bool IsPurchasable() const;

    CapsuleController* Capsule() const { return _capsule; }
    /// An empty or reserved spot takes it; with `ignoreState`, any open one. It is then occupied.
    bool TryAddCapsule(CapsuleController& capsule, bool ignoreState);
    void ClearCapsule();

    /// `onUnlock` runs before the price is paid.
    bool TryBuyAndUnlockCapsuleSpot(const std::function<void()>& onUnlock);
    void UpdatePriceVisual();

    float ScaleOnTouch() const override { return 1.1F; }

private:
    /// Shows the price sign while the spot is locked, and the seat after.
    void UpdateGraphics(CapsuleSpot& spot, CapsuleSpotState state);

    Definition _parts;
    int _spotId = 0;
    int _price = 0;
    CapsuleSpotState _state = CapsuleSpotState::Locked;
    CapsuleController* _capsule = nullptr;
};

} // namespace lumbrook::hub
