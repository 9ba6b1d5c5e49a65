#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/claw/hud/buttons_manager.hpp"
#include "game/claw/hud/item_popup.hpp"
#include "game/claw/hud/rewarded_items_data_handler.hpp"
#include "game/foundation/ui/ui_manager_base.hpp"

namespace lumbrook {
class BaseUIButton;
class HideableComponent;
} // namespace lumbrook

namespace lumbrook::claw {

class ICameraController;
class Inventory;
class InventoryButton;
class MachinePanel;
class PopUpPomble;
class PowerUpPanel;
struct GameConfig;
struct SpawnablesData;

/// The claw game's interface. It reports the player's wishes through events, and keeps the battery, and so the area's
/// saved energy, up to date.
class UIManager final : public UIManagerBase<PopupsManagerBase, ButtonsManager, BarsManagerBase> {
public:
    struct Parts {
        PopupsManagerBase* popups = nullptr;
        claw::ButtonsManager* buttons = nullptr;
        BarsManagerBase* bars = nullptr;
        PowerUpPanel* powerUpPanel = nullptr;
        ItemPopup* itemPopup = nullptr;
        Inventory* inventoryWindow = nullptr;
        MachinePanel* panel = nullptr;
        PopUpPomble* pomble = nullptr;
        /// They fade when the claw comes to their side of the screen.
        std::vector<HideableComponent*> hideableComponents{};
    };

    engine::Event<Directions> MoveButtonPressed;
    engine::Event<> MoveButtonReleased;
    engine::Event<> GrabButtonClicked;
    engine::Event<> HomeButtonClicked;
    engine::Event<ClawType> PowerUpButtonClicked;
    engine::Event<> EnergyPopupCloseButtonClicked;
    /// With the amount.
    engine::Event<int> EnergyPopupRewardObtained;
    /// An item of the popup has flown to where it acts: whether that is the claw, and the place.
    engine::Event<bool, engine::Vec3> ItemsPopupSequenceCompleted;

    UIManager(const Definition& definition, Parts parts);

    void Init(const GameConfig& config, ICameraController& camera, const IClawProperties& clawProperties,
              HubAreaType area);
    void LateInit(const GameConfig& config, const SpawnablesData& spawnables,
                  const engine::OrderedMap<ClawType, int>& powerUpClawData);
    /// With the claw's x on the screen.
    void UpdateManually(float clawPositionX);
    /// It also lights that claw's button.
    void SetCurrentClaw(const IClawProperties& claw);

    MachinePanel& Panel() const { return *_hud.panel; }
    void SelectPowerUpButton(ClawType type);
    /// In the world.
    engine::Vec2 GetButtonPosition(ButtonType type) const;
    engine::ui::RectTransform& GetButtonRectTransform(ButtonType type) const;
    void ToggleButtonInteraction(ButtonType type, bool isInteractable);
    void TogglePowerUpButtonsInteraction(bool isEnabled);
    void PlayButtonPulsate(ButtonType type);
    void ShowHintOverButton(ButtonType type);
    void HideHint() override;

    void UpdateInventoryButton(std::span<const CollectedItemData> itemsToDisplay);
    void UpdateInventory(std::span<const InventoryItemData> entries);
    void ShowItemsPopup(std::span<const CollectedItemData> items, bool isObtainedAsReward);
    /// Gives the battery the energy that is still flying towards it; before a change of scene cuts the flight short.
    void CreditPendingEnergy();
    void TryShowPomble(float clawPositionX, std::function<void()> onShown);
    void PlayPombleHappyAnimation();

private:
    UIButton& Button(ButtonType type) const { return ButtonsManager().GetButtonOfType(type); }
    InventoryButton& TheInventoryButton() const;
    void WireButtons();
    void ToggleInventory();
    void UpdatePomblePosition(float clawPositionX);
    void UpdateHideableComponents(float clawPositionX);
    void OnItemsPopupSlotSequenceCompleted(SlotHideAction hideAction, engine::Vec3 slotTargetPosition,
                                           bool isObtainedAsReward);

    engine::ui::RectTransform* GetUIElementTransform(UIElement element) override;
    void HandleAdPopupReward(UIElement popupType) override;
    void ProcessActionsOnPopupOpening(UIElement popupType, float fadeAlpha, bool isFallbackEnabled) override;
    void ProcessActionsOnPopupClosed(UIElement popupType, bool hasPressedCloseButton, bool isFallbackEnabled) override;
    void UpdateAssets() override;

    Parts _hud;
    ICameraController* _cameraController = nullptr;
    const IClawProperties* _claw = nullptr;
    std::optional<RewardedItemsDataHandler> _rewardedItemsDataHandler;
    int _rewardedEnergyAmount = 0;
    int _bonusCollectedEnergyAmount = 0;
    /// Promised by flights that have not yet landed.
    int _pendingEnergy = 0;
    bool _isInventoryVisible = false;
    std::optional<ButtonType> _buttonWithHint;
};

} // namespace lumbrook::claw
