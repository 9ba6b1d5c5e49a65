#include "game/hub/ui/tutorials/buttons/shop_unlock_tutorial.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/ui/ui_manager.hpp"

#include <algorithm>

namespace lumbrook::hub {

namespace {

constexpr float FADE_ALPHA = 0.5F;

} // namespace

bool ShopUnlockTutorial::CanExecute() {
    UIManager& ui = _scene.uiManager;
    return IsActive() || (HasEnoughKinds() && AreAllCapsulesHatched() && ui.CheckShopAvailability() &&
                          ui.IsAnyCapsulePurchasableInShop() && !ui.IsAnyPopupOpen());
}

bool ShopUnlockTutorial::HasEnoughKinds() const {
    return KindsIn(CharsData().Adults()) + std::min(KindsIn(CharsData().Blobs()), 1) >= _adultTypesRequirement;
}

bool ShopUnlockTutorial::CanUpdateTimer() const {
    return DelayedTutorialBase::CanUpdateTimer() && _scene.uiManager.IsAnyCapsulePurchasableInShop();
}

void ShopUnlockTutorial::StartTutorial() {
    UIManager& ui = _scene.uiManager;
    ui.HideUI({UIElement::Buttons});
    if (_stage != ShopUnlockTutorialStage::OpenShop) {
        return;
    }
    _stage = ShopUnlockTutorialStage::BuyCapsule;
    HubData().SetCoinsShopEnabled(true);

    ui.EnableShopButtonAndShowHint();
    ui.ShowTransparentFade(UIElement::Buttons, FADE_ALPHA);
    ui.ButtonsManager().SetAllButtonsInteractable(false);
    ui.ButtonsManager().SetShopButtonInteractable(true);
    // Nothing but the shop button may draw the eye.
    ui.ToggleBattery(false);
    ui.ButtonsManager().SetShopButtonInteractable(true);
    if (ui.IsElementVisible(UIElement::ShopPopup)) {
        ui.HideHint();
    }
}

void ShopUnlockTutorial::CompleteTutorial() {
    UIManager& ui = _scene.uiManager;
    HubData().SetCoinsShopEnabled(true);
    ui.HideTransparentFade();
    ui.ButtonsManager().SetAllButtonsInteractable(true);
    ui.ButtonsManager().SetShopButtonInteractable(true);
    ui.ToggleBattery(true);
    ui.ShowUI();
}

} // namespace lumbrook::hub
