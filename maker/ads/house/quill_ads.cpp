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
using Receiver = void (QuillAds::*)(const std::string&);

/// Calls that wait for `Init`, oldest first.

struct ReceiverEntry {
    std::string_view name;
    Receiver receiver;
};

constexpr ReceiverEntry RECEIVERS[] = {
    {"OnInterstitialLoadedCallback", &QuillAds::OnInterstitialLoadedCallback},
    {"OnInterstitialOpenedCallback", &QuillAds::OnInterstitialOpenedCallback},
    {"OnInterstitialClickedCallback", &QuillAds::OnInterstitialClickedCallback},
    {"OnInterstitialClosedCallback", &QuillAds::OnInterstitialClosedCallback},
    {"OnInterstitialNoFillCallback", &QuillAds::OnInterstitialNoFillCallback},
    {"OnInterstitialErrorCallback", &QuillAds::OnInterstitialErrorCallback},
    {"OnInterstitialCachedCallback", &QuillAds::OnInterstitialCachedCallback},
    {"OnInterstitialVideoLoadedCallback", &QuillAds::OnInterstitialVideoLoadedCallback},
    {"OnInterstitialVideoOpenedCallback", &QuillAds::OnInterstitialVideoOpenedCallback},
    {"OnInterstitialVideoClosedCallback", &QuillAds::OnInterstitialVideoClosedCallback},
    {"OnInterstitialVideoCompletedCallback", &QuillAds::OnInterstitialVideoCompletedCallback},
    {"OnInterstitialVideoClickedCallback", &QuillAds::OnInterstitialVideoClickedCallback},
    {"OnInterstitialVideoNoFillCallback", &QuillAds::OnInterstitialVideoNoFillCallback},
    {"OnInterstitialVideoErrorCallback", &QuillAds::OnInterstitialVideoErrorCallback},
    {"OnInterstitialVideoCachedCallback", &QuillAds::OnInterstitialVideoCachedCallback},
    {"OnRewardedVideoLoadedCallback", &QuillAds::OnRewardedVideoLoadedCallback},
    {"OnRewardedVideoOpenedCallback", &QuillAds::OnRewardedVideoOpenedCallback},
    {"OnRewardedVideoClosedCallback", &QuillAds::OnRewardedVideoClosedCallback},
    {"OnRewardedVideoCompletedCallback", &QuillAds::OnRewardedVideoCompletedCallback},
    {"OnRewardedVideoClickedCallback", &QuillAds::OnRewardedVideoClickedCallback},
    {"OnRewardedVideoNoFillCallback", &QuillAds::OnRewardedVideoNoFillCallback},
    {"OnRewardedVideoErrorCallback", &QuillAds::OnRewardedVideoErrorCallback},
    {"OnRewardedVideoCachedCallback", &QuillAds::OnRewardedVideoCachedCallback},
    {"OnPlayableLoadedCallback", &QuillAds::OnPlayableLoadedCallback},
    {"OnPlayableOpenedCallback", &QuillAds::OnPlayableOpenedCallback},
    {"OnPlayableClosedCallback", &QuillAds::OnPlayableClosedCallback},
    {"OnPlayableCompletedCallback", &QuillAds::OnPlayableCompletedCallback},
    {"OnPlayableClickedCallback", &QuillAds::OnPlayableClickedCallback},
    {"OnPlayableNoFillCallback", &QuillAds::OnPlayableNoFillCallback},
    {"OnPlayableErrorCallback", &QuillAds::OnPlayableErrorCallback},
    {"OnPlayableCachedCallback", &QuillAds::OnPlayableCachedCallback},
    {"OnPanelLoadedCallback", &QuillAds::OnPanelLoadedCallback},
    {"OnPanelShowCallback", &QuillAds::OnPanelShowCallback},
    {"OnPanelClickCallback", &QuillAds::OnPanelClickCallback},
    {"OnPanelNoFillCallback", &QuillAds::OnPanelNoFillCallback},
    {"OnPanelErrorCallback", &QuillAds::OnPanelErrorCallback},
    {"OnConversionModelUpdateCallback", &QuillAds::OnConversionModelUpdateCallback},
    {"OnLoggedNativeMessageCallback", &QuillAds::OnLoggedNativeMessageCallback},
};

/// Calls the receiver on the facade, if there is one by then.
EventCallbackDelegate Delegate(Receiver receiver) {
    return [receiver](const std::string& message) {
        if (QuillAds::instance) {
            (QuillAds::instance.Get()->*receiver)(message);
        }
    };
}

/// The library names the object and the receiver of each report. Nothing receives its requests for the production
/// app id.
void ReceiveOnMainThread(std::string object, std::string receiver, std::string message) {
    MainThreadExecutor::Execute(
        [object = std::move(object), receiver = std::move(receiver), message = std::move(message)] {
            const auto* entry = std::ranges::find(RECEIVERS, receiver, &ReceiverEntry::name);
            const engine::Ref<QuillAds>& facade = QuillAds::instance;
            if (entry != std::end(RECEIVERS) && facade && facade->GetNode().Name() == object) {
                (facade.Get()->*entry->receiver)(message);
            }
        });
}

} // namespace

QuillAds::QuillAds(IHouseAdsLibrary& library) : _bridge(std::make_unique<QuillAdsAndroid>(library)) {}

void QuillAds::Raise(ReportEvent& event, eventId id, const std::string& message) {
    if (event.HasSubscribers()) {
        event.Raise({id, message});
    }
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
    _bridge->SetInterstitialEventCallbacks({
        Delegate(&QuillAds::OnInterstitialLoadedCallback),
        Delegate(&QuillAds::OnInterstitialOpenedCallback),
        Delegate(&QuillAds::OnInterstitialClickedCallback),
        Delegate(&QuillAds::OnInterstitialClosedCallback),
        Delegate(&QuillAds::OnInterstitialNoFillCallback),
        Delegate(&QuillAds::OnInterstitialErrorCallback),
        Delegate(&QuillAds::OnInterstitialCachedCallback),
    });
    _bridge->SetInterstitialVideoEventCallbacks({
        Delegate(&QuillAds::OnInterstitialVideoLoadedCallback),
        Delegate(&QuillAds::OnInterstitialVideoOpenedCallback),
        Delegate(&QuillAds::OnInterstitialVideoClosedCallback),
        Delegate(&QuillAds::OnInterstitialVideoCompletedCallback),
        Delegate(&QuillAds::OnInterstitialVideoClickedCallback),
        Delegate(&QuillAds::OnInterstitialVideoNoFillCallback),
        Delegate(&QuillAds::OnInterstitialVideoErrorCallback),
        Delegate(&QuillAds::OnInterstitialVideoCachedCallback),
    });
    _bridge->SetRewardedVideoEventCallbacks({
        Delegate(&QuillAds::OnRewardedVideoLoadedCallback),
        Delegate(&QuillAds::OnRewardedVideoOpenedCallback),
        Delegate(&QuillAds::OnRewardedVideoClosedCallback),
        Delegate(&QuillAds::OnRewardedVideoCompletedCallback),
        Delegate(&QuillAds::OnRewardedVideoClickedCallback),
        Delegate(&QuillAds::OnRewardedVideoNoFillCallback),
        Delegate(&QuillAds::OnRewardedVideoErrorCallback),
        Delegate(&QuillAds::OnRewardedVideoCachedCallback),
    });
    _bridge->SetPlayableEventCallbacks({
        Delegate(&QuillAds::OnPlayableLoadedCallback),
        Delegate(&QuillAds::OnPlayableOpenedCallback),
        Delegate(&QuillAds::OnPlayableClosedCallback),
        Delegate(&QuillAds::OnPlayableCompletedCallback),
        Delegate(&QuillAds::OnPlayableClickedCallback),
        Delegate(&QuillAds::OnPlayableNoFillCallback),
        Delegate(&QuillAds::OnPlayableErrorCallback),
        Delegate(&QuillAds::OnPlayableCachedCallback),
    });
    _bridge->SetPanelEventCallbacks({
        Delegate(&QuillAds::OnPanelLoadedCallback),
        Delegate(&QuillAds::OnPanelShowCallback),
        Delegate(&QuillAds::OnPanelClickCallback),
        Delegate(&QuillAds::OnPanelNoFillCallback),
        Delegate(&QuillAds::OnPanelErrorCallback),
    });
    // Nothing answers the library's requests for the production app id.
    _bridge->SetConversionModelUpdated(Delegate(&QuillAds::OnConversionModelUpdateCallback));
    _bridge->SetMessageLoggedEventCallback(Delegate(&QuillAds::OnLoggedNativeMessageCallback));
}

void QuillAds::Init() {
    if (_isInitialized) {
        return;
    }
    _bridge->Init();
    _isInitialized = true;
    if (instance.Get() == this) {
        initialization_completion.Complete(true);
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
    initialization_completion.Then([call = std::move(call)](bool /*initialized*/) {
        if (instance) {
            call(*instance->_bridge);
        }
    });
}

} // namespace quillora::ads
