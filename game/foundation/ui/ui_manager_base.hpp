#pragma once

#include "engine/tween/tween.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/ui/bars/bars_manager_base.hpp"
#include "game/foundation/ui/battery/battery.hpp"
#include "game/foundation/ui/buttons/buttons_manager_base.hpp"
#include "game/foundation/ui/fitting/aspect_ratio_manager.hpp"
#include "game/foundation/ui/popups/popups_manager_base.hpp"

#include <optional>
#include <span>

namespace engine::ui {
class Canvas;
}

namespace lumbrook {

class HintUI;

/// What a scene root does to the battery.
class IBatteryHandler {
public:
    virtual void ToggleBattery(bool isOn) = 0;
    virtual void SetBatteryType(BatteryType type) = 0;
    virtual void SetBatteryEnergyAmount(int energyAmount) = 0;
    virtual void AddBatteryEnergyAmount(int energyAmount) = 0;
    virtual void RemoveBatteryBar() = 0;
    virtual void UpdateBatteryEnergyProgress(float chargeProgress) = 0;

protected:
    ~IBatteryHandler() = default;
};

/// What every scene's UI manager does, whatever its own managers are: it ties the popups, the battery, the hint and
/// the veil behind popups together. Derive from `UIManagerBase`; overrides call the base.
class UIManagerCore : public AspectRatioManager, public IBatteryHandler {
public:
    static constexpr float SFX_VOLUME_ON_POPUP_OPENED = 0.4f;
    static constexpr float MAX_BATTERY_ENERGY_CAPACITY = 100;
    static constexpr engine::Seconds TRANSPARENT_FADE_ANIM_TIME = 0.45f;
    static constexpr float TRANSPARENT_FADE_ANIM_ALPHA = 0.5f;

    struct Definition {
        AspectRatioManager::Definition fitting{};
        engine::ui::Canvas* canvas = nullptr;
        /// The interface's root; the canvas's own when none is given.
        engine::ui::RectTransform* rect = nullptr;
        Battery* battery = nullptr;
        HintUI* hint = nullptr;
        const UISoundsPackData* soundsPack = &UISoundsPackData::Get();
        engine::ui::Image* transparentFade = nullptr;
    };

    engine::Event<UIElement> PopupClosedByUser;

    /// Once, when the scene is set up and the current area is right.
    void Init(const IProductChecker& productChecker, float maxBatteryEnergyCapacity);

    virtual void ShowUI();
    /// Closes all popups, and hides the veil, the hint and, unless it is listed, the battery.
    virtual void HideUI(std::span<const UIElement> ignoredTypes = {});

    bool TryOpenEnergyPopup();
    void OpenMaterialAdPopup();
    void OpenCoinsAdPopup();

    bool IsHintVisible() const;
    void ShowHint(engine::ui::RectTransform& target, engine::Vec2 offset = {0, 0});
    virtual void HideHint();

    const engine::ui::Canvas& MainCanvas() const { return *_parts.canvas; }
    const UISoundsPackData& SoundsPack() const { return *_parts.soundsPack; }

    bool IsBatteryVisible() const;
    engine::ui::RectTransform& GetBatteryRect() const { return _parts.battery->GetRect(); }
    /// For a scene whose battery row is not as long as its cap: set before `Init`.
    void ToggleBattery(bool isOn) final;
    void SetBatteryType(BatteryType type) final;
    void SetBatteryEnergyAmount(int energyAmount) final;
    void AddBatteryEnergyAmount(int energyAmount) final;
    void RemoveBatteryBar() final;
    void UpdateBatteryEnergyProgress(float chargeProgress) final;
    /// The battery's effect while it waits; the regular battery has none.
    void ToggleBatteryIdleFX(bool isEnabled);

    /// Darkens everything behind an element. Each call is one more hold on the veil, which stays where the last put it.
    void ShowTransparentFade(UIElement elementInFront, float alpha = TRANSPARENT_FADE_ANIM_ALPHA);
    void ShowTransparentFade(engine::ui::RectTransform& rectInFront, float alpha = TRANSPARENT_FADE_ANIM_ALPHA);
    void UpdateTransparentFadeOrder(UIElement elementInFront);
    void UpdateTransparentFadeOrder(engine::ui::RectTransform& rectInFront);
    /// Gives up one hold; the last one fades the veil out.
    void HideTransparentFade();

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    UIManagerCore(const Definition& definition, PopupsManagerBase& popups);

    lumbrook::UIState UIState() const { return _uiState; }
    float ScaleFactor() const;
    engine::Vec2 RectSize() const;
    engine::ui::RectTransform& GetTransparentFadeRect() const;

    /// Where an element lies; none for one that the scene lacks. Answering with the veil's own rectangle, or with none,
    /// leaves the veil where it is.
    virtual engine::ui::RectTransform* GetUIElementTransform(UIElement elementInFront) = 0;
    /// Grants what an ad popup offered.
    virtual void HandleAdPopupReward(UIElement popupType) = 0;
    /// A derived manager passes it on to its popups and buttons.
    virtual void SetUIState(lumbrook::UIState state) { _uiState = state; }
    /// Lowers the sound effects; it is for the derived manager to raise them again.
    virtual void ProcessActionsOnPopupOpening(UIElement popupType, float fadeAlpha, bool isFallbackEnabled);
    virtual void ProcessActionsOnPopupClosed(UIElement popupType, bool hasPressedCloseButton, bool isFallbackEnabled);
    void UpdateAssets() override;

private:
    void ReleaseFade();

    Definition _parts;
    PopupsManagerBase& _popups;
    engine::Lifetime _popupSubscriptions;
    engine::Tween _fadeTween;
    int _activatedTransparentFadeID = 0;
    lumbrook::UIState _uiState = lumbrook::UIState::Visible;
};

/// Base of a scene's UI manager, over that scene's own popups, buttons and bars managers.
template <std::derived_from<PopupsManagerBase> TPopups, std::derived_from<ButtonsManagerBase> TButtons,
          std::derived_from<BarsManagerBase> TBars>
class UIManagerBase : public UIManagerCore {
public:
    TPopups& PopupsManager() const { return _popupsManager; }
    TButtons& ButtonsManager() const { return _buttonsManager; }
    TBars& BarsManager() const { return _barsManager; }

protected:
    UIManagerBase(const Definition& definition, TPopups& popups, TButtons& buttons, TBars& bars)
        : UIManagerCore(definition, popups), _popupsManager(popups), _buttonsManager(buttons), _barsManager(bars) {}

private:
    TPopups& _popupsManager;
    TButtons& _buttonsManager;
    TBars& _barsManager;
};

} // namespace lumbrook
