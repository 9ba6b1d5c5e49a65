#pragma once

#include "maker/ads/house/campaign/conversion_model.hpp"
#include "maker/ads/house/library/house_ads_library.hpp"
#include "maker/ads/house/library/quill_ads_event.hpp"

#include <array>

namespace quillora::ads {

// Each is named as the library's method that takes it, but for the capital.
ENGINE_ENUM(HouseAdsSetting, SetDebugMode, SetCacheIdleTimeout, SetCacheFailedTimeout, SetCacheHandleTimeout,
            SetConnectionTimeout, SetVastUrl, SetCacheStaticLimit, SetCacheVideoLimit, SetCachePanelLimit,
            SetCachedAdsQueueLimit, SetAutoCacheStaticState, SetAutoCacheVideoState, SetAutoCachePanelState,
            SetCachedAdsQueueState, SetInstallTrackingUrl, SetCloseableVideo, InterstitialVideoDuration,
            SetSingularEnabled, SetCampaignCappingState, SetCreativeCappingState, SetGameCappingState,
            SetCampaignInRowCappingState, SetCreativeInRowCappingState, SetGameInRowCappingState,
            SetCampaignMaxLoadsCappingState, SetCreativeMaxLoadsCappingState, SetGameMaxLoadsCappingState,
            SetCampaignsCappedByAdType, SetCreativeCappedByAdType, SetGamesCappedByAdType, SetCampaignsInRowLimit,
            SetCreativeInRowLimit, SetGameInRowLimit, SetCappingPerCampaign, SetCappingPerCreative, SetCappingPerGame);

/// Takes the message of one report of the library.
using EventCallbackDelegate = std::function<void(const std::string& message)>;
// In the order in which the receivers of each kind are registered.
using InterstitialCallbacks = std::array<EventCallbackDelegate, 7>;
using VideoCallbacks = std::array<EventCallbackDelegate, 8>;
using PanelCallbacks = std::array<EventCallbackDelegate, 5>;

/// The facade's one view of the house-ads library. Before `InitNativeBridge` every operation does nothing.
class InterfaceNativeBridge {
public:
    using Text = const std::string&;

    virtual ~InterfaceNativeBridge() = default;

    /// Connects, and has all reports sent to the receivers of the object with this name.
    virtual void InitNativeBridge(Text objectName, IHouseAdsLibrary::SendMessage sendMessage) = 0;
    virtual void Init() = 0;
    virtual void Set(HouseAdsSetting setting, const NativeArgument& value) = 0;
    virtual void InitSharedData(Text suiteName) = 0;
    virtual void TrackInstall() = 0;
    virtual void Print(Text tag, Text message) = 0;

    virtual void AddFilter(Text filter) = 0;
    virtual void RemoveFilter(Text filter) = 0;
    virtual std::vector<std::string> GetFilters() = 0;
    virtual void SetTargetAdCampaign(Text campaignId) = 0;
    virtual std::string GetTargetAdCampaign() = 0;
    virtual std::optional<ConversionModel> GetConversionModel() = 0;

    virtual void Load(HouseAdKind kind) = 0;
    // These two are for the full-screen kinds.
    virtual void Show(HouseAdKind kind) = 0;
    virtual void ShowCached(HouseAdKind kind) = 0;
    virtual void ShowPanel(bool animated, AdOffset offset) = 0;
    virtual void HidePanel(bool animated) = 0;

    // For clients that report through callbacks; one that registers receivers by name ignores these.
    virtual void SetInterstitialEventCallbacks(const InterstitialCallbacks& /*callbacks*/) {}
    virtual void SetInterstitialVideoEventCallbacks(const VideoCallbacks& /*callbacks*/) {}
    virtual void SetRewardedVideoEventCallbacks(const VideoCallbacks& /*callbacks*/) {}
    virtual void SetPlayableEventCallbacks(const VideoCallbacks& /*callbacks*/) {}
    virtual void SetPanelEventCallbacks(const PanelCallbacks& /*callbacks*/) {}
    virtual void SetProductionAppIdRequest(const EventCallbackDelegate& /*callback*/) {}
    virtual void SetConversionModelUpdated(const EventCallbackDelegate& /*callback*/) {}
    virtual void SetMessageLoggedEventCallback(const EventCallbackDelegate& /*callback*/) {}
};

} // namespace quillora::ads
