/*
 * Opens and closes a scene's popups by type, and hands the ad popups their rewards, prices and
 * listeners. A popup's own PopupClosed event leads to ClosePopup, which starts the closing and
 * then raises the manager's event of the same name for the outside. Those subscriptions exist only
 * while the manager is active. The constructor sorts the popups and loads the balance data, which
 * Init then reads to set titles and coin prices.
 */
#include "game/foundation/ui/popups/popups_manager_base.hpp"

#include "engine/core/log.hpp"
#include "game/foundation/shared/product_checker.hpp"
#include "game/foundation/ui/global_message.hpp"
#include "game/foundation/ui/popups/ad_popup_base.hpp"

#include <algorithm>
#include <stdexcept>

namespace lumbrook {
namespace {} // namespace

void AdPopupDataHolder::LogRepeatedPopup(UIElement popup) {
    engine::Log::Error("The ad popups data holds {} twice; the first row is kept.", popup);
}

PopupsManagerBase::PopupsManagerBase(std::vector<PopupBase*> popups) {
    auto rewardsData = BalanceVariants<AdPopupDataHolder>::Load("balance/ad_popups.json");
    _defaultRewardsData = std::move(rewardsData.standard);
    _balanceTestRewardsData = std::move(rewardsData.variants);
    for (PopupBase* popup : popups) {
        // Stores the popup and yields the pointer that was there before; anything but null means
        // that the type was already taken.
        if (std::exchange(_popups[popup->Type()], popup)) {
            throw std::logic_error(fmt::format("The scene has two popups of type {}", popup->Type()));
        }
        if (auto* adPopup = dynamic_cast<AdPopupBase*>(popup)) {
            _adPopups.push_back(adPopup);
        }
    }
}

void PopupsManagerBase::OnActivate() {
    for (const auto& [type, popup] : _popups) {
        popup->PopupClosed.Subscribe(this, &PopupsManagerBase::ClosePopup);
    }
}

void PopupsManagerBase::OnDeactivate() {
    for (const auto& [type, popup] : _popups) {
        popup->PopupClosed.Unsubscribe(this);
    }
}

void PopupsManagerBase::Init(const IProductChecker& productChecker) {
    for (AdPopupBase* adPopup : _adPopups) {
        const UIElement type = adPopup->Type();
        adPopup->SetProductChecker(&productChecker);
        if (int amount = 0; TryGetAdPopupReward(type, amount)) {
            adPopup->SetTitleText(fmt::format("Get {}", amount));
        }
        // The product checker is asked first, so while ads are on the fallback isn't touched at
        // all, whatever the balance data says.
        if (int price = 0; productChecker.IsNoAdsEnabled() && TryGetAdPopupFallbackData(type, price)) {
            adPopup->SetFallbackEnabled(true, price);
        }
    }
}

// Handlers of different classes have different types, so the listener keeps the handler's type and
// a comparison function in place of the handler itself. One entry gathers the subscriptions to all
// ad popups, so that they can be removed together.
void PopupsManagerBase::AddRewardListener(engine::Owner owner, const void* target, std::type_index handlerType,
                                          std::function<bool(const void*)> isHandler,
                                          const std::function<void(UIElement)>& call) {
    RewardListener listener{.target = target, .handlerType = handlerType, .isHandler = std::move(isHandler)};
    for (AdPopupBase* adPopup : _adPopups) {
        listener.subscriptions.emplace_back(adPopup, adPopup->AdRewardObtained.Subscribe(owner, call));
    }
    _rewardListeners.push_back(std::move(listener));
}

void PopupsManagerBase::RemoveRewardListener(const void* target, std::type_index handlerType, const void* handler) {
    // A handler added twice is removed one subscription at a time, the latest first.
    const auto found = std::find_if(_rewardListeners.rbegin(), _rewardListeners.rend(), [&](const RewardListener& one) {
        // The type must be compared before isHandler runs, because that casts the pointer to its
        // own handler type without checking.
        return one.target == target && one.handlerType == handlerType && one.isHandler(handler);
    });
    if (found == _rewardListeners.rend()) {
        return;
    }
    // Unsubscribing by id leaves the owner's other handlers in place.
    for (const auto& [adPopup, id] : found->subscriptions) {
        adPopup->AdRewardObtained.Unsubscribe(id);
    }
    // A reverse iterator's base lies one past its element, hence the step. Of three listeners, the
    // last is found at rbegin, whose base is index 3; the next one's base is index 2, the element
    // to erase.
    _rewardListeners.erase(std::next(found).base());
}

bool PopupsManagerBase::TryOpenPopup(UIElement type, bool showMessageOnFailed) {
    PopupBase* popup = FindPopup(type);
    // A popup that is still shrinking counts as open, so it can't be reopened until its close
    // animation ends. These refusals show no notice, even if one was asked for.
    if (!popup || popup->IsOpen() || _uiState == UIState::Hidden) {
        return false;
    }
    if (!popup->IsAvailableToOpen()) {
        if (showMessageOnFailed) {
            GlobalMessage::ShowNotice(GlobalMessageType::AdUnavailable);
        }
        return false;
    }
    GlobalMessage::HideIfShown();
    // Raised before Open, so listeners can prepare the screen while the popup's node is still
    // inactive.
    PopupOpening.Raise(type, popup->FadeAlpha(), popup->IsFallbackEnabled());
    popup->Open();
    return true;
}

void PopupsManagerBase::ClosePopup(UIElement type, bool hasPressedCloseButton) {
    if (PopupBase* popup = FindPopup(type); popup && popup->IsOpen()) {
        popup->Close();
        PopupClosed.Raise(type, hasPressedCloseButton, popup->IsFallbackEnabled());
    }
}

void PopupsManagerBase::CloseAllPopups() {
    for (const auto& entry : _popups) {
        // ClosePopup skips the popups that aren't open, so no closing event is raised for them.
        ClosePopup(entry.first, false);
    }
}

bool PopupsManagerBase::IsAnyPopupOpen() const {
    return std::ranges::any_of(_popups, [](const auto& entry) { return entry.second->IsOpen(); });
}

bool PopupsManagerBase::IsPopupOpened(UIElement type) const {
    const PopupBase* popup = FindPopup(type);
    return popup && popup->IsOpen();
}

engine::ui::RectTransform* PopupsManagerBase::GetPopupRect(UIElement type) const {
    const PopupBase* popup = FindPopup(type);
    return popup ? &popup->Rect() : nullptr;
}

void PopupsManagerBase::UpdatePopupsScaleOnAspect(float cameraAspect) {
    for (const auto& entry : _popups) {
        entry.second->UpdateScaleOnAspect(cameraAspect);
    }
}

const AdPopupDataHolder& PopupsManagerBase::ActiveRewardsData() const {
    return AbTestingManager::GetBalanceTestDataVariant(_defaultRewardsData, _balanceTestRewardsData);
}

bool PopupsManagerBase::TryGetAdPopupReward(UIElement type, int& currencyAmount) const {
    // Null marks a missing entry. An entry of 0 and a missing one both write 0, but only the first
    // returns true.
    const int* amount = ActiveRewardsData().RewardData().Find(type);
    currencyAmount = amount ? *amount : 0;
    return amount != nullptr;
}

bool PopupsManagerBase::TryGetAdPopupFallbackData(UIElement type, int& price) const {
    const AdPopupDataHolder::Fallback* fallback = ActiveRewardsData().FallbackData().Find(type);
    price = fallback ? fallback->price : 0;
    // The price is written even when the offer is disabled: an entry with price 50 and the flag
    // off gives 50 and false, so callers must go by the result.
    return fallback && fallback->isFallbackEnabled;
}

PopupBase* PopupsManagerBase::FindPopup(UIElement type) const {
    // Find gives a pointer to the stored pointer, or null for an unknown type.
    if (PopupBase* const* popup = _popups.Find(type)) {
        return *popup;
    }
    engine::Log::Error("{} {}", type, POPUP_NOT_FOUND_ERROR);
    return nullptr;
}

} // namespace lumbrook
