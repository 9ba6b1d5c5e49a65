/*
 * Waits until the player has enough kinds and can afford a capsule, then enables the coin shop and
 * leaves only its button usable. `CanExecute` guards the entry, `CanUpdateTimer` guards the idle
 * wait, and `StartTutorial` moves `stage` on, which is what `CanComplete` looks at.
 * `CompleteTutorial` then gives the buttons, battery and UI back.
 */
#include "game/hub/ui/tutorials/buttons/shop_unlock_tutorial.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/hub/ui/ui_manager.hpp"

#include <algorithm>

namespace lumbrook::hub {

namespace {

constexpr float FADE_ALPHA = 0.5F;

} // namespace

bool ShopUnlockTutorial::CanExecute() {
    // An active lesson skips the entry conditions, so opening a popup or spending the coins does
    // not make it ineligible.
    return IsActive() || (HasEnoughKinds() && AreAllCapsulesHatched() && uiManager.CheckShopAvailability() &&
                          uiManager.IsAnyCapsulePurchasableInShop() && !uiManager.IsAnyPopupOpen());
}

bool ShopUnlockTutorial::HasEnoughKinds() const {
    // Blobs add at most one kind. For a requirement of 2, one adult kind and three blob kinds give
    // 1 + 1 and pass; three blob kinds alone give 1 and do not.
    return KindsIn(CharsData().Adults()) + std::min(KindsIn(CharsData().Blobs()), 1) >= adultTypesRequirement;
}

bool ShopUnlockTutorial::CanUpdateTimer() const {
    // The base multiplier for a blocked frame is 0, so losing the last affordable capsule restarts
    // the wait instead of pausing it.
    return DelayedTutorialBase::CanUpdateTimer() && uiManager.IsAnyCapsulePurchasableInShop();
}

void ShopUnlockTutorial::StartTutorial() {
    uiManager.HideUI({UIElement::Buttons});
    if (stage != ShopUnlockTutorialStage::OpenShop) {
        return;
    }
    // From here `CanComplete` is true, yet the base completes the lesson only once this method has
    // returned and the wait flag is cleared.
    stage = ShopUnlockTutorialStage::BuyCapsule;
    HubData().SetCoinsShopEnabled(true);

    uiManager.EnableShopButtonAndShowHint();
    uiManager.ShowTransparentFade(UIElement::Buttons, FADE_ALPHA);
    uiManager.ButtonsManager().SetAllButtonsInteractable(false);
    uiManager.ButtonsManager().SetShopButtonInteractable(true);
    // Nothing but the shop button may draw the eye.
    uiManager.ToggleBattery(false);
    uiManager.ButtonsManager().SetShopButtonInteractable(true);
    if (uiManager.IsElementVisible(UIElement::ShopPopup)) {
        uiManager.HideHint();
    }
}

void ShopUnlockTutorial::CompleteTutorial() {
    HubData().SetCoinsShopEnabled(true);
    uiManager.HideTransparentFade();
    uiManager.ButtonsManager().SetAllButtonsInteractable(true);
    uiManager.ButtonsManager().SetShopButtonInteractable(true);
    uiManager.ToggleBattery(true);
    uiManager.ShowUI();
}

} // namespace lumbrook::hub
