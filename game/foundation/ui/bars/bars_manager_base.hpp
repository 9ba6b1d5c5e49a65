#pragma once

#include "engine/core/event.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/ui/bars/currency_bar.hpp"

#include <optional>

namespace lumbrook {

class IBarsManager {
public:
    virtual float VisibleBarPositionY() const = 0;
    virtual void Toggle(bool isEnabled) = 0;
    /// The bar stays until something hides it.
    virtual void UpdateAndShowBar(BarTypes type, int currency, bool isAnimated) = 0;
    virtual void HideBar(BarTypes type) = 0;
    virtual void PlayCoinsShortageAnimation() = 0;
    virtual void PlayMaterialsShortageAnimation() = 0;

protected:
    ~IBarsManager() = default;
};

/// Slides the coins and materials bars in and out, one at a time. One may be permanent: it comes back whenever no
/// other is shown, for as long as the scene permits.
class BarsManagerBase : public engine::Component, public virtual IBarsManager {
public:
    static constexpr engine::Seconds BAR_SHOW_DURATION = 0.5f;

    struct Definition {
        CurrencyBar* materialsBar = nullptr;
        CurrencyBar* coinsBar = nullptr;
        /// Anchored heights.
        float hidePosY = 0;
        float showPosY = 0;
    };

    /// Asked whether the permanent bar may stay: each listener writes its answer and the last one counts. With no
    /// listener, or on a no, that choice is forgotten.
    engine::Event<bool&> PermanentBarVisibilityChanging;

    /// Hides both bars.
    explicit BarsManagerBase(const Definition& definition);

    /// Gives the bars the saved amounts, and the pack of their sounds.
    void Init(const UISoundsPackData& soundsPack);
    void ShowBarPermanently(BarTypes type);
    void HidePermanentlyShownBar();
    engine::ui::RectTransform& MaterialsBarTransform() const { return _bars.materialsBar->GetRect(); }
    engine::ui::RectTransform& CoinsBarTransform() const { return _bars.coinsBar->GetRect(); }

    float VisibleBarPositionY() const final { return _bars.showPosY; }
    void Toggle(bool isEnabled) final;
    void UpdateAndShowBar(BarTypes type, int currency, bool isAnimated) final;
    void HideBar(BarTypes type) final;
    void PlayCoinsShortageAnimation() final;
    void PlayMaterialsShortageAnimation() final;

protected:
    const UISoundsPackData& SoundsPack() const { return *_soundsPack; }
    bool IsEnabled() const { return _isEnabled; }
    /// None for a value that is neither coins nor materials.
    CurrencyBar* GetCurrencyBar(BarTypes type) const;
    /// The slide, or none if the bar is shown already or the bars are off and it is not forced.
    engine::Tween TryShowBar(CurrencyBar& bar, bool forceShow = false);
    void UpdatePermanentBarVisibility();

private:
    void HideActiveBar();
    void SignalShortage(CurrencyBar& bar, std::function<void()> onComplete = {}) const;

    Definition _bars;
    std::optional<BarTypes> _permanentBar;
    CurrencyBar* _activeBar = nullptr;
    const UISoundsPackData* _soundsPack = &UISoundsPackData::Get();
    bool _isEnabled = true;
};

} // namespace lumbrook
