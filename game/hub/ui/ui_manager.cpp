/*
 * Ties the hub's buttons, bars, popups, merge progress bar and unlock card together, so that a
 * change in one adjusts the others. Button and popup events are connected on activation and
 * dropped on deactivation, while the two init steps hand over the data and the camera and sequence
 * manager. Popups opening and closing pass through a pair of hooks that switch the coins bar, the
 * other bars and the battery effects. Stored energy drives the claw button, its full-battery sound
 * and a hint that appears after a spell of inactivity. The unlock card shares the transparent fade
 * with the popups, so a flag records whether the card holds it.
 */
#include "game/hub/ui/ui_manager.hpp"

#include "engine/scene/node.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/product_checker.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/ui/merge_bar/merge_progress_bar.hpp"
#include "game/hub/toys/sequences/i_sequence_manager.hpp"
#include "game/hub/ui/inventory/inventory_popup.hpp"
#include "game/hub/ui/popups/skip_time_popup.hpp"
#include "game/hub/ui/shop/capsule_shop_popup.hpp"
#include "game/hub/ui/unlock/unlocked_object_popup.hpp"
#include "game/hub/world/house/timer.hpp"
#include "game/hub/world/stage/camera_move.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

// Brings sound effects back to full volume once a popup has closed; without a sound manager it
// does nothing.
void RestoreSfxVolume() {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->SetSFXMixerVolume(1);
    }
}

} // namespace

UIManager::UIManager(const Definition& definition, const Parts& parts)
    : UIManagerBase(definition, parts.popups, parts.buttons, parts.bars),
      _unlockedObjectPopup(parts.unlockedObjectPopup), _mergeProgressBar(parts.mergeProgressBar),
      _clubButton(parts.clubButton) {}

void UIManager::OnActivate() {
    UIManagerBase::OnActivate();
    ListenToButtons();
    ListenToPopups();
}

void UIManager::OnDeactivate() {
    UIManagerBase::OnDeactivate();
    StopListeningToButtons();
    StopListeningToPopups();
}

// Each subscription is filed under this object, which is how StopListeningToButtons can drop the
// lambdas without keeping a handle to them. A button added here needs its counterpart there.
void UIManager::ListenToButtons() {
    const hub::ButtonsManager& buttons = ButtonsManager();
    buttons.ClawButton().Clicked.Subscribe(this, [this] {
        ClawButtonClicked.Raise(ButtonsManager().ClawButton().IsClawButtonActive());
        PlaySound(UISounds::Click);
    });
    buttons.ShopButton().Clicked.Subscribe(this, [this] {
        OpenShopPopup();
        // Only a tap on the button records this open type. TryOpenShopPopup opens the same shop
        // and leaves the value as it was.
        TempDataManager::Instance().CapsuleShopOpenType = CapsuleShopOpenType::Button;
    });
    buttons.MapButton().Clicked.Subscribe(this, [this] {
        MapButtonClicked.Raise();
        PlaySound(UISounds::Click);
    });
    buttons.CollectionButton().Clicked.Subscribe(this, &UIManager::OpenCollectionPopup);
    _mergeProgressBar.BarClicked.Subscribe(this, &UIManager::OpenCollectionPopup);
}

void UIManager::StopListeningToButtons() {
    const hub::ButtonsManager& buttons = ButtonsManager();
    buttons.ClawButton().Clicked.Unsubscribe(this);
    buttons.ShopButton().Clicked.Unsubscribe(this);
    buttons.MapButton().Clicked.Unsubscribe(this);
    buttons.CollectionButton().Clicked.Unsubscribe(this);
    _mergeProgressBar.BarClicked.Unsubscribe(this);
}

void UIManager::StopListeningToPopups() {
    const hub::PopupsManager& popups = PopupsManager();
    if (Event<PombleType>* bought = popups.CapsuleBoughtInShop()) {
        bought->Unsubscribe(this);
    }
    if (Event<FoodTypes>* bought = popups.FoodBoughtInShop()) {
        bought->Unsubscribe(this);
    }
    if (Event<>* failed = popups.ItemPurchaseFailed()) {
        failed->Unsubscribe(this);
    }
    if (InventoryClickHandlers* pressed = popups.InventoryItemPressed()) {
        pressed->Unsubscribe(this);
    }
}

// The popups manager may return null for an event, so each one is tested on its own and a missing
// one doesn't stop the rest from being connected.
void UIManager::ListenToPopups() {
    const hub::PopupsManager& popups = PopupsManager();
    if (Event<PombleType>* bought = popups.CapsuleBoughtInShop()) {
        // The event carries what was bought, but OnShopPurchase takes no argument, so capsules and
        // food get the same response.
        bought->Subscribe(this, &UIManager::OnShopPurchase);
    }
    if (Event<FoodTypes>* bought = popups.FoodBoughtInShop()) {
        bought->Subscribe(this, &UIManager::OnShopPurchase);
    }
    if (Event<>* failed = popups.ItemPurchaseFailed()) {
        failed->Subscribe(this, &UIManager::OpenCoinsAdPopup);
    }
    if (InventoryClickHandlers* pressed = popups.InventoryItemPressed()) {
        pressed->Subscribe(this, [this](SortedItem group) { InventoryItemPressed.Raise(group); });
    }
}

void UIManager::Init(HubAreaEffectManager& fxManager, CameraMove& cameraMove, const ISequenceManager& sequenceManager,
                     float maxAccumulatedEnergyInHub) {
    UIManagerCore::Init(ProductChecker(), maxAccumulatedEnergyInHub);
    _maxAccumulatedEnergyInHub = maxAccumulatedEnergyInHub;
    // Only the addresses are kept, so the camera and the sequence manager must stay alive for as
    // long as this object uses them.
    _cameraMove = &cameraMove;
    _sequenceManager = &sequenceManager;

    hub::ButtonsManager& buttons = ButtonsManager();
    buttons.SetUIState(UIState());
    buttons.SetAreaSequenceStatus(sequenceManager.IsAnySequencePlaying());
    buttons.ClawButton().Init();
    BarsManager().Init(fxManager, SoundsPack());
    buttons.UpdateShopButton();
    buttons.UpdateMapButton();
    cameraMove.BoundsUpdated.Subscribe(this, [this] { _unlockedObjectPopup.ForceWarpedTextUpdate(); });
}

void UIManager::LateInit(const CharactersData& charsData, const FoodItemsData& foodItemsData,
                         const std::vector<FoodTypes>& availableFoods, IMergeProgressData& progressData,
                         const UnlockedToyHandler::ToysData& toysData, const CharacterSoundsPackData& charSoundsPack) {
    PopupsManager().LateInit(charsData, foodItemsData, SoundsPack(), charSoundsPack, availableFoods, progressData,
                             BarsManager());
    _mergeProgressBar.Init(progressData);
    _unlockedObjectPopup.Init(progressData, charsData, toysData);
}

void UIManager::UpdateManually(bool allAdultsUnlocked, bool tutorialActive) {
    // Kept for TryPlayFullEnergySound, which stays silent once all adults are unlocked.
    _allAdultsUnlocked = allAdultsUnlocked;
    // Time counts only while all these conditions hold. When one fails, the count is held rather
    // than cleared: 3 seconds gathered before a popup opens are still there after it closes,
    // unless ResetInactivityTimer ran in between.
    if (!allAdultsUnlocked && !tutorialActive && HasReachedMaxEnergy() && !IsHintVisible() && !IsAnyPopupOpen()) {
        _clawHintShowTime += Time::Delta();
        if (_clawHintShowTime >= SHOW_CLAW_HINT_TIME) {
            // With the battery hidden this shows nothing, yet the count still goes back to zero,
            // so the next attempt comes after another full wait.
            ShowHintOverClaw(false);
            _clawHintShowTime = 0;
        }
    }
    PopupsManager().UpdateManually();
}

void UIManager::UpdateAssets() {
    UIManagerBase::UpdateAssets();
    // Init sets the camera, so an asset update that comes earlier skips the bounds.
    if (_cameraMove) {
        _cameraMove->UpdateCameraBounds();
    }
}

void UIManager::ShowUI() {
    UIManagerBase::ShowUI();
    BarsManager().Toggle(true);
    UpdateShopState();
    ButtonsManager().ShowButtons();
    ButtonsManager().ClawButton().Unlock(HasReachedMaxEnergy());
}

// The listed types are to stay on screen. Here the list spares only the unlock card and the
// buttons, and the base class gets it for the elements it handles. The merge bar is hidden
// whatever the list holds.
void UIManager::HideUI(std::span<const UIElement> ignoredTypes) {
    if (std::ranges::count(ignoredTypes, UIElement::UnlockedObjectPopup) == 0) {
        _unlockedObjectPopup.Hide();
    }
    if (std::ranges::count(ignoredTypes, UIElement::Buttons) == 0) {
        ButtonsManager().HideButtons();
    }
    _mergeProgressBar.Hide(0);
    UIManagerBase::HideUI(ignoredTypes);
    // Last, since a popup that closes turns the bars back on.
    BarsManager().Toggle(false);
}

void UIManager::SetUIState(lumbrook::UIState state) {
    UIManagerBase::SetUIState(state);
    PopupsManager().SetUIState(state);
    ButtonsManager().SetUIState(state);
    // The club's way out goes with the rest: left lit over a lesson's veil, a tap on it led out of the lesson.
    _clubButton.SetActive(state == UIState::Visible);
}

// Reads the active flag of the element's own node. An element without a rectangle counts as
// hidden.
bool UIManager::IsElementVisible(UIElement element) {
    const ui::RectTransform* rect = GetUIElementTransform(element);
    return rect && rect->GetNode().IsActiveSelf();
}

// A popup that the scene lacks has no rectangle: the popups manager logs it, and nothing is given back.
ui::RectTransform* UIManager::GetUIElementTransform(UIElement element) {
    switch (element) {
    case UIElement::MaterialsBar: return &BarsManager().MaterialsBarTransform();
    case UIElement::CoinsBar: return &BarsManager().CoinsBarTransform();
    case UIElement::Battery: return &GetBatteryRect();
    case UIElement::UnlockedObjectPopup: return &_unlockedObjectPopup.GetRect();
    case UIElement::MapButton: return &ButtonsManager().MapButton().Rect();
    case UIElement::Buttons: return ButtonsManager().GetNode().Get<ui::RectTransform>();
    case UIElement::ShopPopup:
    case UIElement::CollectionPopup:
    case UIElement::EnergyAdPopup:
    case UIElement::MaterialAdPopup:
    case UIElement::CoinsAdPopup:
    case UIElement::InventoryPopup:
    case UIElement::SkipTimePopup: return PopupsManager().GetPopupRect(element);
    // A type without a case of its own gets the fade's rectangle, so null can come only from the
    // buttons or popup lookups above.
    default: return &GetTransparentFadeRect();
    }
}

bool UIManager::HasReachedMaxEnergy() const {
    // Energy is a whole number and the limit a float, so a limit of 9.5 is reached at 10 units,
    // and going past the limit still counts as full.
    return static_cast<float>(HubData().AccumulatedEnergy()) >= _maxAccumulatedEnergyInHub;
}

void UIManager::UnlockClawButton() {
    const bool isMax = HasReachedMaxEnergy();
    TryPlayFullEnergySound(isMax);
    ButtonsManager().ClawButton().Unlock(isMax);
}

void UIManager::DisableClawButton() {
    ButtonsManager().ClawButton().Disable(HasReachedMaxEnergy());
    // Taking the handle out while stopping the sound means a second call finds nothing to stop.
    if (const auto sound = std::exchange(_fullEnergySound, nullptr)) {
        sound->Stop();
    }
    HideHint();
}

void UIManager::UpdateBattery(float chargeProgress) {
    // The update may turn progress into whole units, so the count is read before and after. Going
    // from 0 to 1 plays the activation sound and from 2 to 3 the gain sound, while progress short
    // of a unit plays neither.
    const int before = HubData().AccumulatedEnergy();
    UpdateBatteryEnergyProgress(chargeProgress);
    if (HubData().AccumulatedEnergy() > before) {
        if (before == 0) {
            PlaySound(HubUISound::ClawButtonActivate, hubSoundsPack);
        } else {
            PlaySound(UISounds::GainEnergy);
        }
    }
    const bool isMax = HasReachedMaxEnergy();
    ButtonsManager().ClawButton().TryPlayHint(isMax);
    TryPlayFullEnergySound(isMax);
}

void UIManager::RestoreBatteryBars(int energyAmount) {
    AddBatteryEnergyAmount(energyAmount);
    // A reward adds its units in one go, and this sound plays whether or not the battery was empty
    // before, unlike in UpdateBattery.
    PlaySound(HubUISound::ClawButtonActivate, hubSoundsPack);
    ButtonsManager().ClawButton().UpdateClawButtonState();
}

void UIManager::TryPlayFullEnergySound(bool hasFullEnergy) {
    // Runs with each battery update, so the check on the handle keeps the sound from stacking on
    // itself. Once it has ended, the next call with a full battery starts it again.
    if (!_allAdultsUnlocked && hasFullEnergy && !(_fullEnergySound && _fullEnergySound->IsPlaying())) {
        _fullEnergySound = PlayCustomizableSound(HubUISound::EnergyFull, hubSoundsPack);
    }
}

void UIManager::ResetInactivityTimer() {
    _clawHintShowTime = 0;
    HideHint();
}

void UIManager::ShowHintOverClaw(bool isUIDisabled) {
    if (IsBatteryVisible()) {
        PointAt(ButtonsManager().ClawButton(), isUIDisabled);
    }
}

void UIManager::ShowHintOverMap(bool isUIDisabled) {
    PointAt(ButtonsManager().MapButton(), isUIDisabled);
}

void UIManager::EnableShopButtonAndShowHint() {
    // The buttons manager supplies the rectangle and offset through this callback, since the hint
    // itself is shown from here.
    ButtonsManager().EnableShopButtonAndShowHint(
        [this](engine::ui::RectTransform& rect, Vec2 offset) { ShowHint(rect, offset); });
}

void UIManager::PointAt(BaseUIButton& button, bool isUIDisabled) {
    // Passing true also switches the club button off, through SetUIState, and closes the popups
    // before the hint appears. This method doesn't bring the state back to Visible, so the caller
    // must see to that when its lesson ends.
    if (isUIDisabled) {
        SetUIState(UIState::Hidden);
        PopupsManager().CloseAllPopups();
    }
    ShowHint(button.Rect());
}

void UIManager::TryShowUnlockedCharacterPopup(const Callback& onPopupShowing, Callback onPopupHidden) {
    // If the UI isn't visible or the card refuses, onPopupShowing doesn't run.
    // OnUnlockedObjectPopupEnded merely builds the closing callback at this point; its body runs
    // when the card calls it.
    if (UIState() == UIState::Visible &&
        _unlockedObjectPopup.TryShowNewCharacterPopup([this] { OnUnlockedObjectPopupShown(); },
                                                      OnUnlockedObjectPopupEnded(std::move(onPopupHidden)))) {
        OnUnlockedObjectPopupAccepted(onPopupShowing);
    }
}

void UIManager::TryShowUnlockedToyPopup(const Callback& onPopupShowing, Callback onPopupHidden) {
    if (UIState() == UIState::Visible &&
        _unlockedObjectPopup.TryShowNewToyPopup([this] { OnUnlockedObjectPopupShown(); },
                                                OnUnlockedObjectPopupEnded(std::move(onPopupHidden)))) {
        OnUnlockedObjectPopupAccepted(onPopupShowing);
    }
}

UIManager::Callback UIManager::OnUnlockedObjectPopupEnded(Callback onPopupHidden) {
    // Releases the card's sound and fade before running the caller's callback, so that code can
    // show another card or popup without meeting the old claim on the fade. The callback captures
    // this object, which must still exist when the card ends.
    return [this, onPopupHidden = std::move(onPopupHidden)] {
        OnUnlockedObjectPopupHidden();
        if (onPopupHidden) {
            onPopupHidden();
        }
    };
}

void UIManager::OnUnlockedObjectPopupAccepted(const Callback& onPopupShowing) {
    // Comes before the caller's callback because it hides the current hint: a hint that the
    // callback puts up would otherwise be taken away at once.
    ResetInactivityTimer();
    if (onPopupShowing) {
        onPopupShowing();
    }
}

void UIManager::OnUnlockedObjectPopupShown() {
    PlaySound(HubUISound::NewCharTypeUnlock, hubSoundsPack);
    PlaySound(HubUISound::NewUnlock, hubSoundsPack);
    // Cards shown back to back claim the fade once. The second finds the flag already set and
    // leaves the fade alone, which keeps it matched to the single release in
    // OnUnlockedObjectPopupHidden.
    if (!std::exchange(_isCardHoldingFade, true)) {
        ShowTransparentFade(UIElement::UnlockedObjectPopup, UnlockedObjectPopup::TRANSPARENT_FADE_ALPHA);
    }
}

void UIManager::OnUnlockedObjectPopupHidden() {
    StopAllSounds(HubUISound::NewUnlock);
    if (std::exchange(_isCardHoldingFade, false)) {
        // A popup that opened during the card's wait gets its veil back, or it would stay covered for good.
        if (const std::optional<UIElement> popup = PopupsManager().FrontmostOpenPopup()) {
            ShowTransparentFade(*popup);
            // Pairs with the Show just above. The Hide after this block pairs with the one made
            // when the card appeared.
            HideTransparentFade();
        }
        HideTransparentFade();
    }
}

void UIManager::TryShowMergeProgressBar(bool isShownTemporarily) {
    // If the milestones can't be updated, the bar isn't shown in either mode.
    if (!_mergeProgressBar.TryUpdateMilestones(true)) {
        return;
    }
    if (isShownTemporarily) {
        _mergeProgressBar.ShowTemporarily();
    } else {
        _mergeProgressBar.Show(MERGE_PROGRESS_BAR_DELAY);
    }
}

void UIManager::TryOpenSkipTimePopup(PombleType type, const std::string& currentTime, float currentProgress,
                                     const std::string& postSkipTime, float postSkipProgress) {
    if (SkipTimePopup* popup = PopupsManager().GetSkipTimePopup()) {
        // Filled in before it opens, so the popup doesn't appear with the character and times of
        // an earlier request.
        popup->SetUp(type, currentTime, currentProgress, postSkipTime, postSkipProgress);
        PopupsManager().TryOpenPopup(UIElement::SkipTimePopup);
    }
}

bool UIManager::IsSkipTimePopupAvailable() const {
    const SkipTimePopup* popup = PopupsManager().GetSkipTimePopup();
    return popup && popup->IsAvailableToOpen();
}

void UIManager::OpenCollectionPopup() {
    // The collection button and the merge progress bar both lead here, and the check keeps the
    // collection from opening over another popup. OpenShopPopup has no such check.
    if (!IsAnyPopupOpen()) {
        PopupsManager().TryOpenPopup(UIElement::CollectionPopup);
    }
}

bool UIManager::TryOpenShopPopup() {
    if (!ButtonsManager().ShopButton().Interactable()) {
        return false;
    }
    OpenShopPopup();
    // True means the shop was asked to open, not that it did, since OpenShopPopup reports no
    // result.
    return true;
}

void UIManager::OpenShopPopup() {
    // Listeners run before the popup is asked to open, so they can't count on the shop being on
    // screen.
    ShopButtonClicked.Raise();
    PopupsManager().TryOpenPopup(UIElement::ShopPopup);
}

void UIManager::UpdateShopState() {
    PopupsManager().UpdatePopupState(UIElement::ShopPopup);
    // Init stores the sequence manager, so this method, and ShowUI which calls it, may run only
    // after Init.
    ButtonsManager().SetAreaSequenceStatus(_sequenceManager->IsAnySequencePlaying());
    ButtonsManager().UpdateShopButton();
}

bool UIManager::IsAnyCapsulePurchasableInShop() const {
    return PopupsManager().HasCapsuleToBuyInShop();
}

bool UIManager::CheckShopAvailability() {
    // Refreshes the shop before asking, so the answer reflects its current state.
    // IsAnyCapsulePurchasableInShop asks a different question and does no refresh.
    PopupsManager().UpdatePopupState(UIElement::ShopPopup);
    return PopupsManager().HasUnlockedCapsuleToBuyInShop();
}

void UIManager::OnShopPurchase() {
    PlaySound(HubUISound::Buy, hubSoundsPack);
    // A purchase counts as activity, so the wait for the claw hint starts again from zero.
    ResetInactivityTimer();
    ShowCoins(true);
}

void UIManager::ShowCoins(bool isAnimated) {
    BarsManager().UpdateAndShowBar(BarTypes::Coins, PlayerData().Coins(), isAnimated);
}

void UIManager::ProcessActionsOnPopupOpening(UIElement popupType, float fadeAlpha, bool isFallbackEnabled) {
    UIManagerBase::ProcessActionsOnPopupOpening(popupType, fadeAlpha, isFallbackEnabled);
    ToggleBatteryIdleFX(false);
    _mergeProgressBar.Hide(0);
    // The shop brings up the coins, and the ad popups with a case here leave the bars as they are.
    // The collection, and types without a case such as the inventory, turn the bars off.
    switch (popupType) {
    case UIElement::ShopPopup:
        ShowCoins(false);
        PlaySound(HubUISound::OpenShop, hubSoundsPack);
        break;
    case UIElement::CollectionPopup:
        _unlockedObjectPopup.Hide();
        BarsManager().Toggle(false);
        break;
    case UIElement::EnergyAdPopup:
    case UIElement::SkipTimePopup:
        // The closing hook hides the coins under the same condition. The two must stay in step, or
        // the coins bar would be left showing or be hidden without having been shown.
        if (isFallbackEnabled) {
            ShowCoins(false);
        }
        break;
    case UIElement::MaterialAdPopup:
    case UIElement::CoinsAdPopup: break;
    default: BarsManager().Toggle(false);
    }
}

void UIManager::ProcessActionsOnPopupClosed(UIElement popupType, bool hasPressedCloseButton, bool isFallbackEnabled) {
    UIManagerBase::ProcessActionsOnPopupClosed(popupType, hasPressedCloseButton, isFallbackEnabled);
    // Only the close button takes this path, which also tells listeners that the shop was left. A
    // shop closed in another way goes through the general steps at the end and raises no such
    // event.
    if (popupType == UIElement::ShopPopup && hasPressedCloseButton) {
        OnShopClosedByUser();
        return;
    }
    if (popupType == UIElement::CoinsAdPopup) {
        // A failed purchase opens the coins popup over the shop. When that popup closes, the fade
        // is put back in order for the shop, and the return keeps the steps below from turning
        // battery effects on behind it.
        if (PopupsManager().IsPopupOpened(UIElement::ShopPopup)) {
            UpdateTransparentFadeOrder(UIElement::ShopPopup);
        }
        return;
    }
    if (isFallbackEnabled && (popupType == UIElement::EnergyAdPopup || popupType == UIElement::SkipTimePopup)) {
        BarsManager().HideBar(BarTypes::Coins);
    }
    RestoreSfxVolume();
    ToggleBatteryIdleFX(true);
    BarsManager().Toggle(true);
}

void UIManager::OnShopClosedByUser() {
    BarsManager().HideBar(BarTypes::Coins);
    ShopCloseButtonClicked.Raise();
    ToggleBatteryIdleFX(true);
    RestoreSfxVolume();
    // Only capsules count here, so a visit that ends with an empty capsule list closes without
    // this sound.
    if (!RewardsData().ShopBagCapsules().empty()) {
        PlaySound(HubUISound::CompletePurchase, hubSoundsPack);
    }
}

void UIManager::HandleAdPopupReward(UIElement popupType) {
    int amount = 0;
    // The amount is filled in by this call, and a false answer grants nothing, so the initial 0
    // isn't paid out as a reward.
    if (!PopupsManager().TryGetAdPopupReward(popupType, amount)) {
        return;
    }
    switch (popupType) {
    case UIElement::EnergyAdPopup: RestoreBatteryBars(amount); break;
    case UIElement::MaterialAdPopup:
        RewardsData().AddMaterialsToClawRewardsBox(amount);
        // Raised after the materials are in the box, so that listeners find them there.
        MaterialAdPopupRewardObtained.Raise(RewardContainerType::ClawGift);
        break;
    case UIElement::CoinsAdPopup:
        // The new total is stored first because both calls after it depend on it: with 40 coins
        // and a reward of 25, ShowCoins reads 65, and the shop is then refreshed against 65.
        PlayerData().SetCoins(PlayerData().Coins() + amount);
        ShowCoins(true);
        PopupsManager().UpdatePopupState(UIElement::ShopPopup);
        break;
    case UIElement::SkipTimePopup: SkipTimePopupRewardObtained.Raise(amount); break;
    default: break;
    }
}

} // namespace lumbrook::hub
