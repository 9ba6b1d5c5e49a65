/*
 * Moves two currency bars in and out of view around one shared field, `_activeBar`: TryShowBar
 * sets it and starts a slide in, HideActiveBar clears it and starts a slide out. `_permanentBar`
 * is a separate wish that survives being covered by the other bar or switched off, and
 * UpdatePermanentBarVisibility decides whether it still holds. A shortage signal is chained to the
 * slide when its bar still has to come in. Init belongs before the first show, since the
 * constructor gives the bars no amounts.
 */
#include "game/foundation/ui/bars/bars_manager_base.hpp"

#include "engine/ui/tweens.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook {
namespace {

using namespace engine;

constexpr Seconds BAR_HIDE_DURATION = 1.0f / 3;

} // namespace

BarsManagerBase::BarsManagerBase(const Definition& definition) : _bars(definition) {
    for (CurrencyBar* bar : {_bars.coinsBar, _bars.materialsBar}) {
        bar->GetNode().SetActive(false);
        bar->GetRect().SetAnchoredY(_bars.hidePosY);
    }
}

void BarsManagerBase::Init(const UISoundsPackData& soundsPack) {
    _soundsPack = &soundsPack;
    _bars.coinsBar->SetAmount(PlayerData().Coins());
    _bars.materialsBar->SetAmount(PlayerData().Materials());
}

// The sound plays even when the bar is busy with another animation; the bar then drops the
// request, and `onComplete` with it.
void BarsManagerBase::SignalShortage(CurrencyBar& bar, std::function<void()> onComplete) const {
    PlaySound(UISounds::NotEnoughCurrency, SoundsPack());
    bar.PlayNotEnoughAnimation(std::move(onComplete));
}

CurrencyBar* BarsManagerBase::GetCurrencyBar(BarTypes type) const {
    switch (type) {
    case BarTypes::Coins: return _bars.coinsBar;
    case BarTypes::Materials: return _bars.materialsBar;
    }
    return nullptr;
}

void BarsManagerBase::Toggle(bool isEnabled) {
    _isEnabled = isEnabled;
    if (isEnabled) {
        UpdatePermanentBarVisibility();
    } else {
        // `_permanentBar` stays set, so switching on again can ask the listeners and bring that
        // bar back.
        HideActiveBar();
    }
}

void BarsManagerBase::UpdateAndShowBar(BarTypes type, int currency, bool isAnimated) {
    CurrencyBar* bar = GetCurrencyBar(type);
    if (!bar) {
        return;
    }
    if (isAnimated) {
        bar->SetAmountWithAnimation(currency);
    } else {
        bar->SetAmount(currency);
    }
    TryShowBar(*bar);
}

// `forceShow` overrides the off switch alone: the bar that is already active still yields an empty
// tween, even while it is sliding in.
Tween BarsManagerBase::TryShowBar(CurrencyBar& bar, bool forceShow) {
    if (_activeBar == &bar || (!forceShow && !_isEnabled)) {
        return {};
    }
    // Has to run before `_activeBar` takes the new bar, or it would send that one out.
    HideActiveBar();
    _activeBar = &bar;
    bar.GetNode().SetActive(true);
    // A bar recalled during its slide out still has a completion pending that would switch its
    // node off.
    tween::Kill(bar.GetNode());
    return tween::MoveAnchoredY(bar.GetRect(), _bars.showPosY, BAR_SHOW_DURATION);
}

void BarsManagerBase::HideActiveBar() {
    if (CurrencyBar* bar = std::exchange(_activeBar, nullptr)) {
        tween::Kill(bar->GetNode());
        tween::MoveAnchoredY(bar->GetRect(), _bars.hidePosY, BAR_HIDE_DURATION).OnComplete([bar] {
            bar->GetNode().SetActive(false);
        });
    }
}

void BarsManagerBase::HideBar(BarTypes type) {
    // No bar for the type equals no active bar.
    if (_activeBar != GetCurrencyBar(type)) {
        return;
    }
    HideActiveBar();
    if (_isEnabled) {
        UpdatePermanentBarVisibility();
    }
}

void BarsManagerBase::ShowBarPermanently(BarTypes type) {
    _permanentBar = type;
    if (CurrencyBar* bar = GetCurrencyBar(type)) {
        TryShowBar(*bar);
    }
}

void BarsManagerBase::HidePermanentlyShownBar() {
    // Forgotten first, or hiding it would bring it straight back.
    if (const std::optional<BarTypes> type = std::exchange(_permanentBar, std::nullopt)) {
        HideBar(*type);
    }
}

void BarsManagerBase::UpdatePermanentBarVisibility() {
    bool isPermitted = false;
    if (_permanentBar && PermanentBarVisibilityChanging.HasSubscribers()) {
        PermanentBarVisibilityChanging.Raise(isPermitted);
    }
    // A refusal leads through HideBar, which calls back here while the bars are on. The choice is
    // empty by then, so the second pass finds nothing to hide and ends.
    if (!isPermitted) {
        HidePermanentlyShownBar();
    } else if (!_activeBar) {
        ShowBarPermanently(*_permanentBar);
    }
}

void BarsManagerBase::PlayCoinsShortageAnimation() {
    CurrencyBar& bar = *_bars.coinsBar;
    // With an empty tween there is no slide to wait for, so the signal starts at once.
    if (const Tween slide = TryShowBar(bar)) {
        slide.OnComplete([this, &bar] { SignalShortage(bar); });
    } else {
        SignalShortage(bar);
    }
}

void BarsManagerBase::PlayMaterialsShortageAnimation() {
    CurrencyBar& bar = *_bars.materialsBar;
    if (_permanentBar == BarTypes::Materials) {
        SignalShortage(bar);
    }
    TryShowBar(bar).OnComplete([this, &bar] { SignalShortage(bar, [this] { HideBar(BarTypes::Materials); }); });
}

} // namespace lumbrook
