#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/claw/config/panel_skin_data.hpp"
#include "game/claw/hud/bars_manager.hpp"
#include "game/claw/hud/buttons_manager.hpp"
#include "game/claw/hud/item_popup.hpp"
#include "game/claw/hud/popups_manager.hpp"
#include "game/claw/hud/rewarded_items_data_handler.hpp"
#include "game/foundation/ui/ui_manager_base.hpp"

namespace engine {
class SkeletonRenderer;
}

namespace lumbrook {
class BaseUIButton;
class HideableComponent;
} // namespace lumbrook

namespace lumbrook::claw {

class ICameraController;
class Inventory;
class InventoryButton;
class PowerUpPanel;
struct GameConfig;
struct ItemTemplate;
struct SpawnablesData;

/// The claw game's interface. It reports the player's wishes through events, and keeps the battery, and so the area's
/// saved energy, up to date.
class UIManager final : public UIManagerBase<PopupsManager, ButtonsManager, BarsManager> {
public:
    /// Sizes the borders and tiles of the cabinet's sprites.
    static constexpr float PANEL_PIXELS_PER_UNIT_MULTIPLIER = 1;
    static constexpr float PANEL_WIDTH_PADDING = 0.26f;
    static constexpr engine::Seconds PANEL_GRADIENT_ANIM_TIME = 3.5f;

    static constexpr engine::Seconds POMBLE_APPEAR_TIME = 0.75f;
    static constexpr engine::Seconds POMBLE_APPEAR_DELAY = 2;
    static constexpr engine::Seconds POMBLE_DISAPPEAR_TIME = 0.45f;
    static constexpr engine::Seconds POMBLE_DISAPPEAR_DELAY = 0.5f;
    static constexpr float POMBLE_POSITION_OFFSET = 150;
    /// It faces the claw from the claw's left.
    static constexpr engine::Vec3 FLIPPED_X_SCALE{-1, 1, 1};

    static constexpr engine::Seconds BUTTON_HINT_PULSATE_TIME = 0.417f;
    static constexpr engine::Vec2 BUTTON_HINT_OFFSET{0, 50};
    // The screen's width over these is where a side's parts have faded out.
    static constexpr float LEFT_SCREEN_SIDE_OFFSET = 5.5f;
    static constexpr float RIGHT_SCREEN_SIDE_OFFSET = 1.25f;
    static constexpr float HIDEABLE_COMPONENT_ALPHA_THRESHOLD = 0.5f;

    /// A skin's sprite over a slowly changing gradient.
    struct PanelImagePair {
        engine::ui::Image* graphic = nullptr;
        engine::ui::Image* gradient = nullptr;

        engine::ui::Image& Graphic() const { return *graphic; }
        engine::ui::Image& Gradient() const { return *gradient; }
    };

    /// The places of one area's extras, under a holder that is shown only with that area's skin.
    struct PanelGraphicsData {
        /// A label.
        std::string name;
        HubAreaType type = HubAreaType::Home;
        engine::Node* parent = nullptr;
        /// For the skin's extras, in their order.
        std::vector<engine::ui::Image*> graphics{};

        HubAreaType Type() const { return type; }
        engine::Node& GraphicsParent() const { return *parent; }
        std::span<engine::ui::Image* const> Graphics() const { return graphics; }
    };

    struct Parts {
        claw::PopupsManager* popups = nullptr;
        claw::ButtonsManager* buttons = nullptr;
        claw::BarsManager* bars = nullptr;
        PowerUpPanel* powerUpPanel = nullptr;
        ItemPopup* itemPopup = nullptr;
        Inventory* inventoryWindow = nullptr;
        /// The cabinet around the glass: as wide as the machine, and sliding with it.
        engine::ui::RectTransform* panel = nullptr;
        PanelImagePair panelImage{};
        std::vector<PanelImagePair> panelBorderImages{};
        /// At most one for each area.
        std::vector<PanelGraphicsData> panelGraphicsData{};
        /// The Pomble that pops up beside the claw to cheer a big catch; inactive while it is hidden.
        engine::ui::RectTransform* pombleParent = nullptr;
        engine::SkeletonRenderer* pombleGraphic = nullptr;
        std::string danceAnimation = "Dance1";
        std::string idleAnimation = "Idle";
        /// They fade when the claw comes to their side of the screen.
        std::vector<HideableComponent*> hideableComponents{};
        const ClawUISoundsPackData* clawSoundsPack = &ClawUISoundsPackData::Get();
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

    void Init(const GameConfig& configData, ICameraController& camera, const IClawProperties& clawProperties);
    /// `spawnableItems` must hold the bonus energy and each power-up claw, under their names.
    void LateInit(const GameConfig& configData, const engine::OrderedMap<std::string, ItemTemplate>& spawnableItems,
                  const engine::OrderedMap<ClawType, int>& powerUpClawData);
    /// With the claw's x on the screen.
    void UpdateManually(float clawPositionX);
    void SetCurrentClaw(const IClawProperties& claw);

    // The cabinet.
    void SetPanelSkin(const PanelSkinData& data);
    /// With the places of the machine's left and right wall.
    void SetPanelWidth(engine::Vec2 leftBoundPosition, engine::Vec2 rightBoundPosition);
    void UnloadPanelSkin();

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

    /// The HUD's buttons are heard while it is active.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    UIButton& Button(ButtonType type) const { return ButtonsManager().GetButtonOfType(type); }
    InventoryButton& TheInventoryButton() const;
    void WireButtons();
    void ToggleInventory();
    void BuildPanelGraphics();
    void AnimatePanelGradient(engine::ui::Image& panelImage, const PanelSkinData::Colors& gradientColors,
                              bool isMaskUpdated);
    void UpdatePanelPosition();
    void UpdatePomblePosition(float clawPositionX);
    /// It stands to the right of the claw only near the screen's left side.
    static bool IsClawNearLeftSide(float clawPositionX);
    void HidePomble();
    void UpdateHideableComponents(float clawPositionX);
    void OnItemsPopupSlotSequenceCompleted(ItemPopup::SlotHideAction hideAction, engine::Vec3 slotTargetPosition,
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
    /// Its scale is being tweened, and is left alone each frame.
    bool _isPombleAnimating = false;
    std::optional<ButtonType> _buttonWithHint;
    engine::OrderedMap<HubAreaType, PanelGraphicsData> _panelGraphics;
    /// The target of the gradients' tweens.
    std::vector<engine::Tween> panelGradientTweens;
    engine::Lifetime _buttonWiring;
};

} // namespace lumbrook::claw
