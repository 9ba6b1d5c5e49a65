#pragma once

#include "game/foundation/sound/customizable_sound.hpp"
#include "game/foundation/ui/ui_manager_base.hpp"
#include "game/hub/toys/rewards/reward_container_type.hpp"
#include "game/hub/ui/bars/bars_manager.hpp"
#include "game/hub/ui/buttons/buttons_manager.hpp"
#include "game/hub/ui/inventory/sorted_item.hpp"
#include "game/hub/ui/popups/popups_manager.hpp"
#include "game/hub/ui/unlock/unlocked_object_handlers.hpp"

#include <initializer_list>

namespace lumbrook {
class MergeProgressBar;
}

namespace lumbrook::hub {

class CameraMove;
class ISequenceManager;
class UnlockedObjectPopup;

/// The root of a hub's interface. It owns no game state: it shows what the hub and its tutorials tell it, and reports
/// what the player asks for through its events.
class UIManager final : public UIManagerBase<PopupsManager, ButtonsManager, BarsManager> {
public:
    static constexpr engine::Seconds MERGE_PROGRESS_BAR_DELAY = 0.55F;
    static constexpr engine::Seconds SHOW_CLAW_HINT_TIME = 5;

    using Callback = std::function<void()>;

    struct Parts {
        hub::PopupsManager& popups;
        hub::ButtonsManager& buttons;
        hub::BarsManager& bars;
        UnlockedObjectPopup& unlockedObjectPopup;
        MergeProgressBar& mergeProgressBar;
        /// The way out to the games club, which a hidden interface hides too.
        engine::Node& clubButton;
    };

    /// With whether the claw game can be played.
    engine::Event<bool> ClawButtonClicked;
    /// Just before the shop opens, from its button or from the world.
    engine::Event<> ShopButtonClicked;
    engine::Event<> ShopCloseButtonClicked;
    engine::Event<> MapButtonClicked;
    engine::Event<SortedItem> InventoryItemPressed;
    /// With the container that now holds the materials.
    engine::Event<RewardContainerType> MaterialAdPopupRewardObtained;
    /// With the seconds to skip.
    engine::Event<int> SkipTimePopupRewardObtained;

    UIManager(const Definition& definition, const Parts& parts);

    void Init(HubAreaEffectManager& fxManager, CameraMove& cameraMove, const ISequenceManager& sequenceManager,
              float maxAccumulatedEnergyInHub);
    /// Once the world is up. All that it is given must outlive the interface.
    void LateInit(const CharactersData& charsData, const FoodItemsData& foodItemsData,
                  const std::vector<FoodTypes>& availableFoods, IMergeProgressData& progressData,
                  const UnlockedToyHandler::ToysData& toysData, const CharacterSoundsPackData& charSoundsPack);
    void UpdateManually(bool allAdultsUnlocked, bool tutorialActive);

    void ShowUI() override;
    /// The claw button always stays.
    void HideUI(std::span<const UIElement> ignoredTypes) override;
    void HideUI(std::initializer_list<UIElement> ignoredTypes = {}) { HideUI(std::span(ignoredTypes)); }
    bool IsAnyPopupOpen() const { return PopupsManager().IsAnyPopupOpen(); }
    bool IsElementVisible(UIElement element);

    // Energy and the claw button.

    void UnlockClawButton();
    void DisableClawButton();
    void UpdateBattery(float chargeProgress);
    void RestoreBatteryBars(int energyAmount);
    /// Puts off the reminder that a full battery brings.
    void ResetInactivityTimer();

    // Pointing. With `isUIDisabled` all popups close and none can open.

    /// Not while the battery is hidden.
    void ShowHintOverClaw(bool isUIDisabled);
    void ShowHintOverMap(bool isUIDisabled);
    void EnableShopButtonAndShowHint();

    // Progress. A card that does not show calls neither callback.

    void TryShowUnlockedCharacterPopup(const Callback& onPopupShowing, Callback onPopupHidden);
    void TryShowUnlockedToyPopup(const Callback& onPopupShowing, Callback onPopupHidden);
    /// Only if a milestone has changed.
    void TryShowMergeProgressBar(bool isShownTemporarily);
    void UpdateCollectionPopup() { PopupsManager().UpdatePopupState(UIElement::CollectionPopup); }

    // Popups.

    void TryOpenSkipTimePopup(PombleType type, const std::string& currentTime, float currentProgress,
                              const std::string& postSkipTime, float postSkipProgress);
    bool IsSkipTimePopupAvailable() const;
    bool TryOpenInventoryPopup() { return PopupsManager().TryOpenPopup(UIElement::InventoryPopup); }
    /// True whenever the shop's button could be pressed, even if nothing opened.
    bool TryOpenShopPopup();
    void UpdateShopState();
    /// As of the shop's last refresh.
    bool IsAnyCapsulePurchasableInShop() const;
    /// Refreshes the shop, and says whether it offers any capsule.
    bool CheckShopAvailability();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    engine::ui::RectTransform* GetUIElementTransform(UIElement element) override;
    void HandleAdPopupReward(UIElement popupType) override;
    void SetUIState(lumbrook::UIState state) override;
    void ProcessActionsOnPopupOpening(UIElement popupType, float fadeAlpha, bool isFallbackEnabled) override;
    void ProcessActionsOnPopupClosed(UIElement popupType, bool hasPressedCloseButton, bool isFallbackEnabled) override;
    void UpdateAssets() override;

    void ListenToButtons();
    void ListenToPopups();
    void StopListeningToButtons();
    void StopListeningToPopups();
    void OpenShopPopup();
    void OpenCollectionPopup();
    void OnShopPurchase();
    void OnShopClosedByUser();
    void ShowCoins(bool isAnimated);
    void PointAt(BaseUIButton& button, bool isUIDisabled);
    void OnUnlockedObjectPopupAccepted(const Callback& onPopupShowing);
    /// What the card's end tells: the hub's own reaction, then the caller's.
    Callback OnUnlockedObjectPopupEnded(Callback onPopupHidden);
    void OnUnlockedObjectPopupShown();
    void OnUnlockedObjectPopupHidden();
    bool HasReachedMaxEnergy() const;
    void TryPlayFullEnergySound(bool hasFullEnergy);

    UnlockedObjectPopup& _unlockedObjectPopup;
    MergeProgressBar& _mergeProgressBar;
    engine::Node& _clubButton;
    CameraMove* _cameraMove = nullptr;
    const ISequenceManager* _sequenceManager = nullptr;
    float _maxAccumulatedEnergyInHub = 0;
    engine::Seconds _clawHintShowTime = 0;
    bool _allAdultsUnlocked = false;
    bool _isCardHoldingFade = false;
    const HubUISoundsPackData& hubSoundsPack = HubUISoundsPackData::Get();
    std::shared_ptr<CustomizableSound> _fullEnergySound;
};

} // namespace lumbrook::hub
