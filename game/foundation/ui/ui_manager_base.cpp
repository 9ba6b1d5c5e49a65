/*
 * Reacts to popups opening and closing by moving the veil behind them, hiding the hint, playing
 * sounds and lowering the effects volume, and passes battery calls on to the battery. Activation
 * subscribes to the popups and deactivation undoes it. The veil is shared, so a counter of holds
 * decides when it may fade out: showing adds a hold and hiding gives one up. One tween member
 * drives both directions, so each new fade first kills the running one.
 */
#include "game/foundation/ui/ui_manager_base.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/ui/hints/hint_ui.hpp"

namespace lumbrook {

using namespace engine;

// The definition is copied, but its pointers and the popups reference are not owned and must
// outlive this object. Of the pointers, `rect` alone is tested for null here; the canvas, battery,
// hint, sounds pack and veil are dereferenced unchecked.
UIManagerCore::UIManagerCore(const Definition& definition, PopupsManagerBase& popups)
    : AspectRatioManager(definition.fitting), _parts(definition), _popups(popups) {}

void UIManagerCore::OnActivate() {
    AspectRatioManager::OnActivate();
    _popups.PopupOpening.Subscribe(_popupSubscriptions, [this](UIElement type, float alpha, bool hasFallback) {
        ProcessActionsOnPopupOpening(type, alpha, hasFallback);
    });
    _popups.PopupClosed.Subscribe(_popupSubscriptions, [this](UIElement type, bool byButton, bool hasFallback) {
        ProcessActionsOnPopupClosed(type, byButton, hasFallback);
    });
    _popups.AddEventToAdPopups(this, &UIManagerCore::HandleAdPopupReward);
}

void UIManagerCore::OnDeactivate() {
    AspectRatioManager::OnDeactivate();
    // Needs the same object and method as the call in `OnActivate`; otherwise the handler would
    // stay attached and a second activation could grant a reward twice.
    _popups.RemoveEventFromAdPopups(this, &UIManagerCore::HandleAdPopupReward);
    _popupSubscriptions.Renew();
}

void UIManagerCore::Init(const IProductChecker& productChecker, float maxBatteryEnergyCapacity) {
    _activatedTransparentFadeID = 0;
    _popups.Init(productChecker);
    // `SetUIState` of this class just stores the state, so the popups are given the current one
    // here.
    _popups.SetUIState(_uiState);
    _parts.battery->Init(HubData().AccumulatedEnergy(), HubData().AccumulatedEnergyProgress(),
                         maxBatteryEnergyCapacity);
}

void UIManagerCore::UpdateAssets() {
    AspectRatioManager::UpdateAssets();
    _popups.UpdatePopupsScaleOnAspect(CurrentAspect());
    _parts.hint->RefreshPosition();
}

float UIManagerCore::ScaleFactor() const {
    return _parts.canvas->ScaleFactor();
}

Vec2 UIManagerCore::RectSize() const {
    return (_parts.rect ? *_parts.rect : _parts.canvas->GetRect()).Size();
}

void UIManagerCore::ShowUI() {
    ToggleBattery(true);
    SetUIState(UIState::Visible);
}

void UIManagerCore::HideUI(std::span<const UIElement> ignoredTypes) {
    // A listed battery is left as it is, not switched on.
    if (std::ranges::count(ignoredTypes, UIElement::Battery) == 0) {
        ToggleBattery(false);
    }
    _popups.CloseAllPopups();
    HideTransparentFade();
    HideHint();
    SetUIState(UIState::Hidden);
}

void UIManagerCore::ToggleBatteryIdleFX(bool isEnabled) {
    _parts.battery->ToggleIdleParticles(isEnabled);
}

bool UIManagerCore::TryOpenEnergyPopup() {
    return _popups.TryOpenPopup(UIElement::EnergyAdPopup);
}

void UIManagerCore::OpenMaterialAdPopup() {
    _popups.TryOpenPopup(UIElement::MaterialAdPopup);
}

void UIManagerCore::OpenCoinsAdPopup() {
    _popups.TryOpenPopup(UIElement::CoinsAdPopup);
}

void UIManagerCore::ProcessActionsOnPopupOpening(UIElement popupType, float fadeAlpha, bool) {
    HideHint();
    ShowTransparentFade(popupType, fadeAlpha);
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->SetSFXMixerVolume(SFX_VOLUME_ON_POPUP_OPENED);
    }
    // The shop popup opens without this sound, though closing it plays the common closing sound.
    if (popupType != UIElement::ShopPopup) {
        PlaySound(UISounds::OpenPopup, SoundsPack());
    }
}

void UIManagerCore::ProcessActionsOnPopupClosed(UIElement popupType, bool hasPressedCloseButton, bool) {
    HideTransparentFade();
    PlaySound(UISounds::ClosePopup, SoundsPack());
    if (hasPressedCloseButton) {
        PopupClosedByUser.Raise(popupType);
    }
}

bool UIManagerCore::IsHintVisible() const {
    return _parts.hint->IsActiveAndEnabled();
}

void UIManagerCore::ShowHint(ui::RectTransform& target, Vec2 offset) {
    // Placed before it is activated, so that it does not appear at its previous target.
    _parts.hint->SetPosition(target, offset);
    _parts.hint->GetNode().SetActive(true);
    _parts.hint->Animator().PlayAnimation(HintAnimations::Tap, 0, true);
    PlaySound(UISounds::HintShow, SoundsPack());
}

void UIManagerCore::HideHint() {
    _parts.hint->GetNode().SetActive(false);
}

bool UIManagerCore::IsBatteryVisible() const {
    return _parts.battery->GetNode().IsActiveSelf();
}

void UIManagerCore::ToggleBattery(bool isOn) {
    _parts.battery->GetNode().SetActive(isOn);
}

void UIManagerCore::SetBatteryType(BatteryType type) {
    _parts.battery->SetBatteryType(type);
}

void UIManagerCore::SetBatteryEnergyAmount(int energyAmount) {
    _parts.battery->SetEnergyAmount(energyAmount);
}

void UIManagerCore::AddBatteryEnergyAmount(int energyAmount) {
    _parts.battery->AddEnergyAmount(energyAmount);
}

void UIManagerCore::RemoveBatteryBar() {
    _parts.battery->RemoveEnergyBar();
}

void UIManagerCore::UpdateBatteryEnergyProgress(float chargeProgress) {
    _parts.battery->UpdateEnergyProgress(chargeProgress);
}

ui::RectTransform& UIManagerCore::GetTransparentFadeRect() const {
    return _parts.transparentFade->GetRect();
}

void UIManagerCore::ShowTransparentFade(UIElement elementInFront, float alpha) {
    ui::RectTransform* rect = GetUIElementTransform(elementInFront);
    // With the veil's own rectangle as the fallback, the order stays unchanged, but the veil still
    // fades in and gains a hold.
    ShowTransparentFade(rect ? *rect : GetTransparentFadeRect(), alpha);
}

void UIManagerCore::ShowTransparentFade(ui::RectTransform& rectInFront, float alpha) {
    // Killing a fade-out stops it from deactivating the veil later and gives up its hold through
    // `OnKill`. With one hold fading out, the count goes from 1 to 0 here and back to 1 below.
    _fadeTween.Kill();
    UpdateTransparentFadeOrder(rectInFront);
    _parts.transparentFade->GetNode().SetActive(true);
    _fadeTween = tween::Fade(*_parts.transparentFade, alpha, TRANSPARENT_FADE_ANIM_TIME);
    ++_activatedTransparentFadeID;
}

void UIManagerCore::UpdateTransparentFadeOrder(UIElement elementInFront) {
    ui::RectTransform* rect = GetUIElementTransform(elementInFront);
    UpdateTransparentFadeOrder(rect ? *rect : GetTransparentFadeRect());
}

void UIManagerCore::UpdateTransparentFadeOrder(ui::RectTransform& rectInFront) {
    Node& fade = _parts.transparentFade->GetNode();
    const Node& front = rectInFront.GetNode();
    // Sibling indices compare only under one parent, so the veil moves there before either index
    // is read. The element in front must have a parent.
    if (fade.Parent() != front.Parent()) {
        fade.SetParent(*front.Parent());
    }
    const int index = front.SiblingIndex();
    // Taking the veil out from below the element shifts the element down by one, hence the -1.
    // Veil at 1 and element at 4: the veil goes to 3, right behind. Veil at 5 and element at 2:
    // the veil takes 2 and pushes the element to 3.
    fade.SetSiblingIndex(fade.SiblingIndex() < index ? index - 1 : index);
}

void UIManagerCore::HideTransparentFade() {
    Node& fade = _parts.transparentFade->GetNode();
    // While other holds remain, or when the veil is already inactive, just the count changes.
    // After two shows, the first hide takes 2 to 1 and leaves the veil up; the second starts the
    // fade-out.
    if (_activatedTransparentFadeID > 1 || !fade.IsActiveSelf()) {
        ReleaseFade();
        return;
    }
    _fadeTween.Kill();
    // The hold is given up in `OnKill` rather than `OnComplete`, so a fade-out cut short by a new
    // show releases it too. The callbacks keep references to the veil's node and to this manager,
    // so both must outlive the tween.
    _fadeTween = tween::Fade(*_parts.transparentFade, 0, TRANSPARENT_FADE_ANIM_TIME)
                     .OnComplete([&fade] { fade.SetActive(false); })
                     .OnKill([this] { ReleaseFade(); });
}

void UIManagerCore::ReleaseFade() {
    // Stops at 0, because hiding an inactive veil also lands here and a negative count would
    // swallow later holds.
    _activatedTransparentFadeID = std::max(0, _activatedTransparentFadeID - 1);
}

} // namespace lumbrook
