#include "maker/ads/house/quill_ads.hpp"

#include "maker/ads/house/library/quill_ads_android.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/startup/main_thread_executor.hpp"
#include "maker/base/startup/sole_instance.hpp"

#include <algorithm>
#include <array>

namespace quillora::ads {
namespace {

using eventId = QuillAdsEvent::eventId;

engine::Ref<QuillAds> instance;
std::array<engine::Event<const QuillAdsEvent&>, static_cast<std::size_t>(eventId::LOGGED_MESSAGE) + 1> events;
/// Calls that wait for `Init`, oldest first.
std::vector<std::function<void(InterfaceNativeBridge&)>> pendingCalls;

/// A report without a listener is dropped.
void Receive(eventId id, const std::string& message) {
    if (QuillAds::On(id).HasSubscribers()) {
        QuillAds::On(id).Raise({id, message});
    }
}

EventCallbackDelegate ReceiverOf(eventId id) {
    return [id](const std::string& message) { Receive(id, message); };
}

/// The receivers of the reports that follow each other from `first`.
template <std::size_t COUNT>
std::array<EventCallbackDelegate, COUNT> ReceiversFrom(eventId first) {
    std::array<EventCallbackDelegate, COUNT> receivers;
    for (std::size_t i = 0; i < COUNT; ++i) {
        receivers[i] = ReceiverOf(static_cast<eventId>(static_cast<std::size_t>(first) + i));
    }
    return receivers;
}

/// The library's request for the production app id has no receiver: it goes unanswered.
std::optional<eventId> FindReceiver(const std::string& name) {
    if (name == CONVERSION_MODEL_RECEIVER) {
        return eventId::CONVERSION_MODEL_UPDATE;
    }
    if (name == LOGGED_MESSAGE_RECEIVER) {
        return eventId::LOGGED_MESSAGE;
    }
    const std::span<const AdCallback> callbacks = AdCallbacks();
    const auto callback = std::ranges::find(callbacks, name, &AdCallback::receiver);
    return callback == callbacks.end() ? std::nullopt : std::optional(callback->id);
}

void ReceiveOnMainThread(std::string object, std::string receiver, std::string message) {
    MainThreadExecutor::Execute(
        [object = std::move(object), receiver = std::move(receiver), message = std::move(message)] {
            const std::optional<eventId> id = FindReceiver(receiver);
            if (id && instance && instance->GetNode().Name() == object) {
                Receive(*id, message);
            }
        });
}

} // namespace

QuillAds::QuillAds(IHouseAdsLibrary& library) : _bridge(std::make_unique<QuillAdsAndroid>(library)) {}

engine::Ref<QuillAds> QuillAds::Instance() {
    return instance;
}

engine::Event<const QuillAdsEvent&>& QuillAds::On(eventId id) {
    return events.at(static_cast<std::size_t>(id));
}

void QuillAds::OnCreate() {
    if (!instance || &instance->GetNode() != &GetNode()) {
        BecomeSoleInstance(instance, *this);
    }
}

void QuillAds::InitNativeBridge() {
    _bridge->InitNativeBridge(GetNode().Name(), ReceiveOnMainThread);
    setEventCallbacks();
}

void QuillAds::setEventCallbacks() {
    _bridge->SetInterstitialEventCallbacks(ReceiversFrom<7>(eventId::INTERSTITIAL_LOADED));
    _bridge->SetInterstitialVideoEventCallbacks(ReceiversFrom<8>(eventId::INTERSTITIAL_VIDEO_LOADED));
    _bridge->SetRewardedVideoEventCallbacks(ReceiversFrom<8>(eventId::REWARDED_VIDEO_LOADED));
    _bridge->SetPlayableEventCallbacks(ReceiversFrom<8>(eventId::PLAYABLE_LOADED));
    _bridge->SetPanelEventCallbacks(ReceiversFrom<5>(eventId::PANEL_LOADED));
    // Nothing answers the library's requests for the production app id.
    _bridge->SetConversionModelUpdated(ReceiverOf(eventId::CONVERSION_MODEL_UPDATE));
    _bridge->SetMessageLoggedEventCallback(ReceiverOf(eventId::LOGGED_MESSAGE));
}

void QuillAds::Init() {
    if (_isInitialized) {
        return;
    }
    _bridge->Init();
    _isInitialized = true;
    if (instance.Get() == this) {
        for (const PendingCall& call : std::exchange(pendingCalls, {})) {
            call(*_bridge);
        }
    }
}

void QuillAds::Load(HouseAdKind kind) {
    if (_isInitialized) {
        _bridge->Load(kind);
    }
}

void QuillAds::Show(HouseAdKind kind) {
    if (_isInitialized) {
        _bridge->Show(kind);
    }
}

void QuillAds::ShowCached(HouseAdKind kind) {
    if (_isInitialized) {
        _bridge->ShowCached(kind);
    }
}

void QuillAds::ShowPanel(bool animated) {
    if (_isInitialized) {
        _bridge->ShowPanel(animated, AdServices::GetPanelAdOffset());
    }
}

void QuillAds::HidePanel(bool animated) {
    if (_isInitialized) {
        _bridge->HidePanel(animated);
    }
}

void QuillAds::AddFilter(std::string filter) {
    CallOnceInitialized([filter = std::move(filter)](InterfaceNativeBridge& bridge) { bridge.AddFilter(filter); });
}

void QuillAds::RemoveFilter(std::string filter) {
    CallOnceInitialized([filter = std::move(filter)](InterfaceNativeBridge& bridge) { bridge.RemoveFilter(filter); });
}

void QuillAds::SetTargetAdCampaign(std::string campaign_id) {
    CallOnceInitialized(
        [campaign = std::move(campaign_id)](InterfaceNativeBridge& bridge) { bridge.SetTargetAdCampaign(campaign); });
}

engine::Task<std::vector<std::string>> QuillAds::GetFilters() {
    engine::Future<std::vector<std::string>> filters;
    CallOnceInitialized([filters](InterfaceNativeBridge& bridge) { filters.Set(bridge.GetFilters()); });
    std::vector<std::string> result = co_await filters;
    co_return result;
}

engine::Task<std::string> QuillAds::GetTargetAdCampaign() {
    engine::Future<std::string> campaign;
    CallOnceInitialized([campaign](InterfaceNativeBridge& bridge) { campaign.Set(bridge.GetTargetAdCampaign()); });
    std::string result = co_await campaign;
    co_return result;
}

bool QuillAds::IsInitialized() {
    return instance && instance->_isInitialized;
}

void QuillAds::CallOnceInitialized(PendingCall call) {
    if (IsInitialized()) {
        call(*instance->_bridge);
    } else {
        pendingCalls.push_back(std::move(call));
    }
}

} // namespace quillora::ads
