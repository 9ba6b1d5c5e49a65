#pragma once

#include "game/foundation/tracking/ab_testing_manager.hpp"
#include "game/foundation/ui/popups/ad_popup_data_holder.hpp"
#include "game/foundation/ui/popups/popup_base.hpp"

#include <functional>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace lumbrook {

class AdPopupBase;
class IProductChecker;

/// Opens and closes a scene's popups by their type. There is no queue: a second popup opens on top of the first.
class PopupsManagerBase : public engine::Component {
public:
    static constexpr const char* POPUP_NOT_FOUND_ERROR = "popup was not found in popups dictionary!";
    /// Before the popup becomes active: its type, its fade alpha, and whether it offers a coin price.
    using PopupOpeningCallback = engine::Event<UIElement, float, bool>;
    /// As it starts to close: its type, whether its close button was pressed, and whether it offers a coin price.
    using PopupClosedCallback = engine::Event<UIElement, bool, bool>;

    PopupOpeningCallback PopupOpening;
    PopupClosedCallback PopupClosed;

    /// At most one of each type.
    explicit PopupsManagerBase(std::vector<PopupBase*> popups);

    /// Gives the ad popups their titles and, if ads are off now, their prices.
    void Init(const IProductChecker& productChecker);
    void SetUIState(UIState state) { _uiState = state; }

    bool TryOpenPopup(UIElement type, bool showMessageOnFailed = false);
    void CloseAllPopups();
    bool IsAnyPopupOpen() const;
    bool IsPopupOpened(UIElement type) const;
    /// None, with an error in the log, for a type that the scene lacks.
    engine::ui::RectTransform* GetPopupRect(UIElement type) const;
    void UpdatePopupsScaleOnAspect(float cameraAspect);

    /// `handler` of `target` is told the type of every ad popup whose reward was earned, until `target` ends or the
    /// same handler of the same object is removed.
    template <class T>
    void AddEventToAdPopups(T* target, void (T::*handler)(UIElement)) {
        AddRewardListener(
            engine::Owner(target), target, typeid(handler),
            [handler](const void* other) { return *static_cast<const decltype(handler)*>(other) == handler; },
            [target, handler](UIElement type) { (target->*handler)(type); });
    }
    /// Removes the latest subscription of that handler of that object; nothing if it has none.
    template <class T>
    void RemoveEventFromAdPopups(T* target, void (T::*handler)(UIElement)) {
        RemoveRewardListener(target, typeid(handler), &handler);
    }

    /// False, with 0, for a type without an entry.
    bool TryGetAdPopupReward(UIElement type, int& currencyAmount) const;
    /// Whether the popup may offer a coin price; the price is that of the type's entry, and 0 without one.
    bool TryGetAdPopupFallbackData(UIElement type, int& price) const;

protected:
    /// Its popups' wishes to close are heard while it is active.
    void OnActivate() override;
    void OnDeactivate() override;

    /// Looks the popup up only while `cachedPopup` is empty. Throws if the popup is of another class.
    template <class T>
    T* GetCachedPopup(UIElement type, engine::Ref<T>& cachedPopup) const {
        if (!cachedPopup) {
            if (PopupBase* popup = FindPopup(type)) {
                cachedPopup = &dynamic_cast<T&>(*popup);
            }
        }
        return cachedPopup.Get();
    }

private:
    /// A handler of the ad rewards, known by its object and by its member, which `isHandler` compares.
    struct RewardListener {
        const void* target = nullptr;
        std::type_index handlerType;
        std::function<bool(const void* handler)> isHandler;
        std::vector<std::pair<AdPopupBase*, engine::SubscriptionId>> subscriptions;
    };

    void AddRewardListener(engine::Owner owner, const void* target, std::type_index handlerType,
                           std::function<bool(const void*)> isHandler, const std::function<void(UIElement)>& call);
    void RemoveRewardListener(const void* target, std::type_index handlerType, const void* handler);
    PopupBase* FindPopup(UIElement type) const;
    /// Asked again at every use, as the balance test may start or end meanwhile.
    const AdPopupDataHolder& ActiveRewardsData() const;
    void ClosePopup(UIElement type, bool hasPressedCloseButton);

    engine::OrderedMap<UIElement, PopupBase*> _popups;
    /// Those of `_popups` that offer a reward for an ad, in the same order.
    std::vector<AdPopupBase*> _adPopups;
    std::vector<RewardListener> _rewardListeners;
    /// The ad popups' rewards, and their changes for each variant of the balance test.
    AdPopupDataHolder _defaultRewardsData;
    std::vector<AdPopupDataHolder> _balanceTestRewardsData;
    UIState _uiState = UIState::Visible;
};

} // namespace lumbrook
