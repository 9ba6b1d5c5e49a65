/*
 * Joins the claw game's HUD to the rest of the game: presses become events and sounds, and the
 * parts that depend on the claw follow its x on the screen each time UpdateManually runs. Init
 * supplies the camera and the claw that these updates need, and LateInit the reward data that an
 * energy ad needs. Energy flying to the battery is kept in one pending sum, paid out as items land
 * or all at once by CreditPendingEnergy, so the two ways share the sum and do not pay it twice.
 */
#include "game/claw/hud/ui_manager.hpp"

#include "engine/core/screen.hpp"
#include "engine/core/strings.hpp"
#include "engine/render/camera.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/storage/record.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/screen_space.hpp"
#include "game/claw/claws/i_claw_properties.hpp"
#include "game/claw/config/game_config.hpp"
#include "game/claw/config/spawnables_data.hpp"
#include "game/claw/hud/inventory/inventory.hpp"
#include "game/claw/hud/inventory/inventory_button.hpp"
#include "game/claw/hud/power_ups/power_up_panel.hpp"
#include "game/claw/items/item_base.hpp"
#include "game/claw/level/items_manager.hpp"
#include "game/claw/machine/i_camera_controller.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/shared/product_checker.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/tracking/ab_test_data_object.hpp"
#include "game/foundation/tracking/ab_testing_manager.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

constexpr float HIDEABLE_FADE_PIXELS = 100;

void SetSfxVolume(float volume) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->SetSFXMixerVolume(volume);
    }
}

} // namespace

UIManager::UIManager(const Definition& definition, Parts parts)
    : UIManagerBase(definition, *parts.popups, *parts.buttons, *parts.bars), _hud(std::move(parts)) {}

void UIManager::OnActivate() {
    UIManagerBase::OnActivate();
    WireButtons();
}

void UIManager::OnDeactivate() {
    // Ends every subscription made in WireButtons, so that the next activation does not hear each
    // press twice.
    _buttonWiring.Renew();
    UIManagerBase::OnDeactivate();
}

void UIManager::WireButtons() {
    for (const Directions direction : ValuesOf<Directions>()) {
        BaseUIButton& button = Button(direction == Directions::Left ? ButtonType::MoveLeft : ButtonType::MoveRight);
        // The move buttons report pressing and releasing apart, unlike the others, which report
        // whole clicks. The release carries no direction.
        button.PressedDown.Subscribe(_buttonWiring, [this, direction] {
            MoveButtonPressed.Raise(direction);
            PlaySound(UISounds::Click, SoundsPack());
        });
        button.PressedUp.Subscribe(_buttonWiring, [this] { MoveButtonReleased.Raise(); });
    }
    Button(ButtonType::Grab).Clicked.Subscribe(_buttonWiring, [this] {
        GrabButtonClicked.Raise();
        PlaySound(UISounds::Click, SoundsPack());
    });
    Button(ButtonType::Home).Clicked.Subscribe(_buttonWiring, [this] {
        PlaySound(UISounds::Click, SoundsPack());
        HomeButtonClicked.Raise();
    });
    Button(ButtonType::Inventory).Clicked.Subscribe(_buttonWiring, [this] { ToggleInventory(); });
    _hud.inventoryWindow->CloseButtonClicked.Subscribe(_buttonWiring, [this] { ToggleInventory(); });
    _hud.itemPopup->ItemSlotSequenceCompleted.Subscribe(
        _buttonWiring, [this](ItemPopup::SlotHideAction action, Vec3 target, bool isReward) {
            OnItemsPopupSlotSequenceCompleted(action, target, isReward);
        });
    _hud.powerUpPanel->PowerUpSelected.Subscribe(_buttonWiring, [this](ClawType type) {
        PowerUpButtonClicked.Raise(type);
        PlaySound(UISounds::Click, SoundsPack());
    });
}

void UIManager::Init(const GameConfig& configData, ICameraController& camera, const IClawProperties& clawProperties) {
    UIManagerCore::Init(ProductChecker(), MAX_BATTERY_ENERGY_CAPACITY);
    BarsManager().Init(SoundsPack());
    // Kept by address, so the controller must outlive its use here.
    _cameraController = &camera;
    _bonusCollectedEnergyAmount = configData.BonusEnergyAmount();
    SetCurrentClaw(clawProperties);
    // Has to run before a skin is set, since SetPanelSkin looks up an area's extras in the map
    // built here.
    BuildPanelGraphics();
}

void UIManager::LateInit(const GameConfig& configData, const OrderedMap<std::string, ItemTemplate>& spawnableItems,
                         const OrderedMap<ClawType, int>& powerUpClawData) {
    const ClawData& basicClawData = configData.GetClawData(ClawType::BasicClaw);
    const std::string& bonusEnergySprite = spawnableItems.at(std::string(NameOf(ItemType::BonusEnergy))).sprite;
    OrderedMap<ClawType, Sprite> icons;
    for (const auto& [type, count] : powerUpClawData) {
        icons[type] = Sprite(spawnableItems.at(std::string(NameOf(type))).sprite);
    }
    _hud.powerUpPanel->Init(powerUpClawData, icons);
    _rewardedItemsDataHandler.emplace(bonusEnergySprite);
    // Home takes index 0 and the power-up buttons follow in the row's order, so the row's first
    // button is target 1.
    std::vector<const ui::RectTransform*> targets{&GetButtonRectTransform(ButtonType::Home)};
    std::ranges::copy(_hud.powerUpPanel->ButtonRectTransforms(), std::back_inserter(targets));
    _hud.itemPopup->Init(basicClawData.GetMaxItemsCapacity(ItemSize::Small), std::move(targets), *_hud.clawSoundsPack);
}

void UIManager::UpdateManually(float clawPositionX) {
    UpdatePanelPosition();
    UpdatePomblePosition(clawPositionX);
    UpdateHideableComponents(clawPositionX);
}

bool UIManager::IsClawNearLeftSide(float clawPositionX) {
    const float width = Screen::Size().x;
    // This comes down to x being at most a sixth of the width: on a screen 1200 wide, 200 - 800 <=
    // -600 still holds, so the left side ends at 200.
    return clawPositionX - width / 1.5f <= -width / 2;
}

void UIManager::UpdatePomblePosition(float clawPositionX) {
    Node& pomble = _hud.pombleParent->GetNode();
    if (!pomble.IsActiveSelf()) {
        return;
    }
    const bool isNearLeftSide = IsClawNearLeftSide(clawPositionX);
    const float offset = isNearLeftSide ? UIManager::POMBLE_POSITION_OFFSET : -UIManager::POMBLE_POSITION_OFFSET;
    // The offset is added in screen pixels, before the conversion to the parent's space. Only x
    // follows the claw, and when there is no converted point the Pomble stays where it was.
    if (const auto place = ui::ScreenToLocal(*pomble.Parent(), {clawPositionX + offset, 0})) {
        pomble.SetLocalPosition({place->x, pomble.LocalPosition().y, 0});
    }
    // Outside the tweens the facing is set here on each update, so the Pomble turns round when the
    // claw crosses the border of the left side.
    if (!_isPombleAnimating) {
        pomble.SetLocalScale(isNearLeftSide ? Vec3(1) : UIManager::FLIPPED_X_SCALE);
    }
}

void UIManager::UpdateHideableComponents(float clawPositionX) {
    const float width = Screen::Size().x;
    for (HideableComponent* part : _hud.hideableComponents) {
        // Clearance is how far the claw still is from the line where the part is gone. On a screen
        // 1100 wide, a left part is gone at 200, half faded at 250 and full from 300, while a
        // right part is full up to 780 and gone at 880.
        const float clearance = part->PlacementOnScreen() == Directions::Right
                                    ? width / UIManager::RIGHT_SCREEN_SIDE_OFFSET - clawPositionX
                                    : clawPositionX - width / UIManager::LEFT_SCREEN_SIDE_OFFSET;
        const float alpha = Clamp01(clearance / HIDEABLE_FADE_PIXELS);
        part->SetAlpha(alpha);
        // With less than 50 pixels of clearance the part also stops catching the pointer, before
        // it has faded out.
        part->ToggleRaycast(alpha >= UIManager::HIDEABLE_COMPONENT_ALPHA_THRESHOLD);
    }
}

void UIManager::SetCurrentClaw(const IClawProperties& claw) {
    // Only the address is kept, so the claw must live for as long as it is current. TryShowPomble
    // reads its catch later, from inside a delayed tween.
    _claw = &claw;
    _hud.itemPopup->SetCurrentClaw(claw);
}

void UIManager::SelectPowerUpButton(ClawType type) {
    _hud.powerUpPanel->SelectButton(type);
}

Vec2 UIManager::GetButtonPosition(ButtonType type) const {
    return _cameraController->GameCamera().ScreenToWorld({ui::ScreenPointOf(Button(type).GetNode()), 0});
}

ui::RectTransform& UIManager::GetButtonRectTransform(ButtonType type) const {
    return Button(type).Rect();
}

InventoryButton& UIManager::TheInventoryButton() const {
    return ButtonsManager().GetButtonOfType<InventoryButton>(ButtonType::Inventory);
}

void UIManager::ToggleButtonInteraction(ButtonType type, bool isInteractable) {
    Button(type).SetInteractable(isInteractable);
}

void UIManager::TogglePowerUpButtonsInteraction(bool isEnabled) {
    _hud.powerUpPanel->ToggleAllButtonsInteraction(isEnabled);
}

void UIManager::PlayButtonPulsate(ButtonType type) {
    Button(type).PlayPulsateAnimation(0, BaseUIButton::PULSATE_ANIMATION_TIME, false);
}

void UIManager::ShowHintOverButton(ButtonType type) {
    // Remembered so that HideHint, which is given no type, knows which button to pulsate.
    _buttonWithHint = type;
    ShowHint(Button(type).Rect(), UIManager::BUTTON_HINT_OFFSET);
    Button(type).PlayPulsateAnimation(UIManager::BUTTON_HINT_PULSATE_TIME, UIManager::BUTTON_HINT_PULSATE_TIME, true);
}

void UIManager::HideHint() {
    UIManagerCore::HideHint();
    // The exchange clears the hinted button, so hiding again, or hiding a hint that was not over a
    // button, pulsates nothing.
    if (const std::optional<ButtonType> hinted = std::exchange(_buttonWithHint, std::nullopt)) {
        PlayButtonPulsate(*hinted);
    }
}

void UIManager::UpdateInventoryButton(std::span<const CollectedItemData> itemsToDisplay) {
    TheInventoryButton().UpdateItemSlotsDisplay(itemsToDisplay);
    // New items are marked only while the window is closed. Opening it clears the mark in
    // ToggleInventory.
    TheInventoryButton().ToggleNotificationIcon(!_isInventoryVisible);
}

void UIManager::UpdateInventory(std::span<const InventoryItemData> entries) {
    _hud.inventoryWindow->UpdateItemsData(entries);
}

void UIManager::ToggleInventory() {
    PlaySound(UISounds::Click, SoundsPack());
    // The window may refuse to toggle. The flag then keeps its value, and the volume set below
    // still matches the window's real state.
    if (_hud.inventoryWindow->TryToggle(!_isInventoryVisible)) {
        TheInventoryButton().ToggleNotificationIcon(false);
        _isInventoryVisible = !_isInventoryVisible;
    }
    SetSfxVolume(_isInventoryVisible ? SFX_VOLUME_ON_POPUP_OPENED : 1);
}

void UIManager::ShowItemsPopup(std::span<const CollectedItemData> items, bool isObtainedAsReward) {
    if (_isInventoryVisible) {
        ToggleInventory();
    }
    // Only the energy that the popup flies to the battery is promised: a skipped item would be paid without landing.
    const int toBattery = _hud.itemPopup->Show(items, isObtainedAsReward);
    // A reward's energy was added to the pending sum by HandleAdPopupReward, so adding it here
    // would count it twice. For an ordinary catch, two energy items at a bonus of 5 add 10.
    if (!isObtainedAsReward) {
        _pendingEnergy += toBattery * _bonusCollectedEnergyAmount;
    }
}

void UIManager::CreditPendingEnergy() {
    if (_pendingEnergy > 0) {
        // The sum is emptied before the battery is credited, so items that land afterwards find
        // nothing left to pay.
        AddBatteryEnergyAmount(std::exchange(_pendingEnergy, 0));
    }
}

void UIManager::OnItemsPopupSlotSequenceCompleted(ItemPopup::SlotHideAction hideAction, Vec3 slotTargetPosition,
                                                  bool isObtainedAsReward) {
    // A slot that merely shrinks has flown nowhere: it pays no energy and raises no completion
    // event.
    if (hideAction == ItemPopup::SlotHideAction::ScaleDown) {
        return;
    }
    if (hideAction == ItemPopup::SlotHideAction::MoveToRegularBattery) {
        PlaySound(UISounds::GainEnergy, SoundsPack());
        SetBatteryType(BatteryType::Regular);
        // What was credited already, because the scene began to change, is not given twice.
        const int amount = isObtainedAsReward ? _rewardedEnergyAmount : _bonusCollectedEnergyAmount;
        // With 10 pending and 5 for each item, two landings pay 5 each. After CreditPendingEnergy
        // has emptied the sum, the same landings pay nothing.
        if (const int landed = std::min(amount, _pendingEnergy); landed > 0) {
            _pendingEnergy -= landed;
            AddBatteryEnergyAmount(landed);
        }
    }
    // Raised for the battery too, with false. Only a flight to the claw gives true.
    ItemsPopupSequenceCompleted.Raise(hideAction == ItemPopup::SlotHideAction::MoveToClaw, slotTargetPosition);
}

void UIManager::TryShowPomble(float clawPositionX, std::function<void()> onShown) {
    Node& pomble = _hud.pombleParent->GetNode();
    // A tween left from an earlier showing or hiding would compete for the scale, and the end of a
    // hiding would deactivate the Pomble in the middle of this one.
    tween::Kill(pomble);
    pomble.SetActive(true);
    // Active at scale zero, it is unseen during the delay but already follows the claw. The flag
    // below stops UpdatePomblePosition from setting it to full size meanwhile.
    pomble.SetLocalScale(0);
    _isPombleAnimating = true;
    tween::Scale(pomble, IsClawNearLeftSide(clawPositionX) ? Vec3(1) : UIManager::FLIPPED_X_SCALE,
                 UIManager::POMBLE_APPEAR_TIME)
        .SetEase(Ease::OutBack)
        .SetDelay(UIManager::POMBLE_APPEAR_DELAY)
        .OnStart([this, &pomble, onShown = std::move(onShown)] {
            // The callback runs for every catch, before it is known whether the Pomble will stay.
            onShown();
            // The test is given each item's size, and one that passes is enough. The catch is read
            // now, after the delay, not when TryShowPomble was called; an empty one sends the
            // Pomble away.
            if (std::ranges::any_of(_claw->CollectedItems(), ItemsManager::IsItemUnique, &ItemBase::Size)) {
                _hud.pombleGraphic->Tracks().Play(0, _hud.idleAnimation, true);
            } else {
                // No Pomble for a small catch.
                tween::Kill(pomble);
                // While inactive it is skipped by UpdatePomblePosition, and the next showing sets
                // the flag and the scale afresh.
                pomble.SetActive(false);
            }
        })
        .OnComplete([this] { HidePomble(); });
}

void UIManager::HidePomble() {
    // Cleared for the half second of delay, in which the Pomble stands at full size and may still
    // turn with the claw. The flag is set again once the shrinking starts, so that the two do not
    // both write the scale.
    _isPombleAnimating = false;
    Node& pomble = _hud.pombleParent->GetNode();
    tween::Scale(pomble, 0, UIManager::POMBLE_DISAPPEAR_TIME)
        .SetEase(Ease::InBack)
        .SetDelay(UIManager::POMBLE_DISAPPEAR_DELAY)
        .OnStart([this] { _isPombleAnimating = true; })
        .OnComplete([this, &pomble] {
            _isPombleAnimating = false;
            pomble.SetActive(false);
        });
}

void UIManager::PlayPombleHappyAnimation() {
    // A dance that is already playing goes on rather than starting over, so this can be called
    // repeatedly. A hidden Pomble is left alone.
    if (_hud.pombleParent->GetNode().IsActiveSelf() &&
        !_hud.pombleGraphic->Tracks().IsPlaying(0, _hud.danceAnimation)) {
        _hud.pombleGraphic->Tracks().Play(0, _hud.danceAnimation, true);
    }
}

ui::RectTransform* UIManager::GetUIElementTransform(UIElement element) {
    if (element == UIElement::EnergyAdPopup) {
        return PopupsManager().GetPopupRect(element);
    }
    // Every element other than the energy popup and the battery gets the rectangle of the
    // transparent fade.
    return element == UIElement::Battery ? &GetBatteryRect() : &GetTransparentFadeRect();
}

void UIManager::HandleAdPopupReward(UIElement popupType) {
    if (int amount = 0;
        popupType == UIElement::EnergyAdPopup && PopupsManager().TryGetAdPopupReward(popupType, amount)) {
        // Both amounts must be set before the popup is shown, since ShowItemsPopup adds nothing
        // for a reward. For a reward of 20, the landing then pays the smaller of 20 and what is
        // still pending.
        _rewardedEnergyAmount = amount;
        _pendingEnergy += amount;
        ShowItemsPopup(_rewardedItemsDataHandler->Energy(), true);
        EnergyPopupRewardObtained.Raise(amount);
    }
}

void UIManager::ProcessActionsOnPopupOpening(UIElement popupType, float fadeAlpha, bool isFallbackEnabled) {
    UIManagerCore::ProcessActionsOnPopupOpening(popupType, fadeAlpha, isFallbackEnabled);
    if (popupType == UIElement::EnergyAdPopup && isFallbackEnabled) {
        BarsManager().UpdateAndShowBar(BarTypes::Coins, PlayerData().Coins(), false);
    }
}

void UIManager::ProcessActionsOnPopupClosed(UIElement popupType, bool hasPressedCloseButton, bool isFallbackEnabled) {
    UIManagerCore::ProcessActionsOnPopupClosed(popupType, hasPressedCloseButton, isFallbackEnabled);
    if (popupType == UIElement::EnergyAdPopup && hasPressedCloseButton) {
        EnergyPopupCloseButtonClicked.Raise();
    }
    // Runs for every type of popup, whether or not its opening showed the coins.
    BarsManager().HideBar(BarTypes::Coins);
    SetSfxVolume(1);
}

void UIManager::UpdateAssets() {
    UIManagerCore::UpdateAssets();
    // Before Init there is no camera controller, and so no bounds to update.
    if (_cameraController) {
        _cameraController->UpdateBounds();
    }
}

} // namespace lumbrook::claw
