/*
 * Switches the claw button between its awake and asleep looks and runs the full-battery hint.
 * Awake means regular energy and no lock; the active flag records which look is shown, so the two
 * are compared to find a change. Energy is read on demand, so a caller has to ask for an update
 * after it changes.
 */
#include "game/hub/ui/buttons/claw_button.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

ClawButton::ClawButton(Sprite inactiveClawButtonSprite)
    : _inactiveClawButtonSprite(std::move(inactiveClawButtonSprite)) {}

// Call it while the image still shows its active look: run while asleep, it would store the
// inactive sprite as the active one.
void ClawButton::Init() {
    _activeClawButtonSprite = Image().GetSprite();
    Image().SetSprite(_inactiveClawButtonSprite);
    _isClawButtonLocked = true;
    _isClawButtonActive = false;
}

bool ClawButton::IsClawButtonInteractable() const {
    return HubData().HasRegularEnergy() && !_isClawButtonLocked;
}

void ClawButton::UpdateClawButtonState() {
    if (_isClawButtonActive != IsClawButtonInteractable()) {
        _isClawButtonActive = !_isClawButtonActive;
        Image().SetSprite(_isClawButtonActive ? _activeClawButtonSprite : _inactiveClawButtonSprite);
    }
}

void ClawButton::Unlock(bool isMaxEnergyReached) {
    _isClawButtonLocked = false;
    TryPlayHint(isMaxEnergyReached);
}

void ClawButton::TryPlayHint(bool isMaxEnergyReached) {
    UpdateClawButtonState();
    if (isMaxEnergyReached && _isClawButtonActive) {
        StartHintAnimation();
    }
}

// The endless tint has to be killed before the color is reset, or its next step would paint over
// the reset.
void ClawButton::Disable(bool isMaxEnergyReached) {
    _isClawButtonLocked = true;
    if (isMaxEnergyReached) {
        StopPulsateAnimation(true);
        tween::Kill(Image());
        Image().SetColor({});
    }
    UpdateClawButtonState();
}

// Refuses just one state, locked but still lit. Locked and asleep passes.
bool ClawButton::CanClick() const {
    return BaseUIButton::CanClick() && (!_isClawButtonLocked || !_isClawButtonActive);
}

// A tween already on the node, such as a running pulse, means no restart.
void ClawButton::StartHintAnimation() {
    if (tween::IsTweening(GetNode())) {
        return;
    }
    tween::Kill(Image());
    Image().SetColor({});
    tween::Tint(Image(), CLAW_BUTTON_HINT_COLOR, CLAW_BUTTON_HINT_DURATION)
        .SetDelay(CLAW_BUTTON_HINT_DURATION)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    PlayPulsateAnimation(0, CLAW_BUTTON_HINT_DURATION, true);
}

} // namespace lumbrook::hub
