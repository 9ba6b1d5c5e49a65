#pragma once

#include "engine/render/sprite.hpp"
#include "game/foundation/ui/buttons/base_ui_button.hpp"

namespace lumbrook::hub {

/// Leads to the claw game. It is asleep without energy or while locked, and pulses when the battery is full. Asleep it
/// still reports clicks, so that the hub can offer energy.
class ClawButton final : public BaseUIButton {
public:
    static constexpr engine::Color CLAW_BUTTON_HINT_COLOR{1, 1, 0.85F, 1};
    static constexpr engine::Seconds CLAW_BUTTON_HINT_DURATION = 0.9F;

    explicit ClawButton(engine::Sprite inactiveClawButtonSprite);

    /// Locked and asleep. The sprite that the image shows until then is the active look.
    void Init();

    bool IsClawButtonInteractable() const;
    bool IsClawButtonActive() const { return _isClawButtonActive && IsClawButtonInteractable(); }

    void UpdateClawButtonState();
    void Unlock(bool isMaxEnergyReached);
    void TryPlayHint(bool isMaxEnergyReached);
    void Disable(bool isMaxEnergyReached);

private:
    bool CanClick() const override;
    void StartHintAnimation();

    engine::Sprite _inactiveClawButtonSprite;
    engine::Sprite _activeClawButtonSprite;
    bool _isClawButtonLocked = false;
    bool _isClawButtonActive = true;
};

} // namespace lumbrook::hub
