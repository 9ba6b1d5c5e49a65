#pragma once

#include "maker/ads/house/campaign/conversion_model.hpp"
#include "maker/ads/house/library/house_ads_library.hpp"
#include "maker/ads/house/library/quill_ads_event.hpp"

#include <array>

namespace quillora::ads {

// The library's settings: the operation, the type of its one argument and the library's method.
#define QUILL_ADS_SETTINGS(X)                                                                                          \
    X(SetDebugMode, bool, setDebugMode)                                                                                \
    X(SetCacheIdleTimeout, int, setCacheIdleTimeout)                                                                   \
    X(SetCacheFailedTimeout, int, setCacheFailedTimeout)                                                               \
    X(SetCacheHandleTimeout, int, setCacheHandleTimeout)                                                               \
    X(SetConnectionTimeout, int, setConnectionTimeout)                                                                 \
    X(SetVastUrl, const std::string&, setVastUrl)                                                                      \
    X(SetCacheStaticLimit, int, setCacheStaticLimit)                                                                   \
    X(SetCacheVideoLimit, int, setCacheVideoLimit)                                                                     \
    X(SetCachePanelLimit, int, setCachePanelLimit)                                                                     \
    X(SetCachedAdsQueueLimit, int, setCachedAdsQueueLimit)                                                             \
    X(SetAutoCacheStaticState, bool, setAutoCacheStaticState)                                                          \
    X(SetAutoCacheVideoState, bool, setAutoCacheVideoState)                                                            \
    X(SetAutoCachePanelState, bool, setAutoCachePanelState)                                                            \
    X(SetCachedAdsQueueState, bool, setCachedAdsQueueState)                                                            \
    X(InterstitialVideoDuration, int, interstitialVideoDuration)                                                       \
    X(SetCloseableVideo, bool, setCloseableVideo)                                                                      \
    X(SetCampaignCappingState, bool, setCampaignCappingState)                                                          \
    X(SetCreativeCappingState, bool, setCreativeCappingState)                                                          \
    X(SetGameCappingState, bool, setGameCappingState)                                                                  \
    X(SetCampaignInRowCappingState, bool, setCampaignInRowCappingState)                                                \
    X(SetCreativeInRowCappingState, bool, setCreativeInRowCappingState)                                                \
    X(SetGameInRowCappingState, bool, setGameInRowCappingState)                                                        \
    X(SetCampaignMaxLoadsCappingState, bool, setCampaignMaxLoadsCappingState)                                          \
    X(SetCreativeMaxLoadsCappingState, bool, setCreativeMaxLoadsCappingState)                                          \
    X(SetGameMaxLoadsCappingState, bool, setGameMaxLoadsCappingState)                                                  \
    X(SetCampaignsCappedByAdType, bool, setCampaignsCappedByAdType)                                                    \
    X(SetCreativeCappedByAdType, bool, setCreativeCappedByAdType)                                                      \
    X(SetGamesCappedByAdType, bool, setGamesCappedByAdType)                                                            \
    X(SetCampaignsInRowLimit, int, setCampaignsInRowLimit)                                                             \
    X(SetCreativeInRowLimit, int, setCreativeInRowLimit)                                                               \
    X(SetGameInRowLimit, int, setGameInRowLimit)                                                                       \
    X(SetCappingPerCampaign, int, setCappingPerCampaign)                                                               \
    X(SetCappingPerCreative, int, setCappingPerCreative)                                                               \
    X(SetCappingPerGame, int, setCappingPerGame)                                                                       \
    X(SetInstallTrackingUrl, const std::string&, setInstallTrackingUrl)                                                \
    X(SetSingularEnabled, bool, setSingularEnabled)

// The loads and shows of the full-screen kinds, which pass the context only: the operation and the library's method.
#define QUILL_ADS_FULL_SCREEN_REQUESTS(X)                                                                              \
    X(LoadInterstitial, loadInterstitial)                                                                              \
    X(ShowInterstitial, showInterstitial)                                                                              \
    X(ShowCachedInterstitial, showCachedInterstitial)                                                                  \
    X(LoadInterstitialVideo, loadInterstitialVideo)                                                                    \
    X(ShowInterstitialVideo, showInterstitialVideo)                                                                    \
    X(ShowCachedInterstitialVideo, showCachedInterstitialVideo)                                                        \
    X(LoadRewardedVideo, loadRewardedVideo)                                                                            \
    X(ShowRewardedVideo, showRewardedVideo)                                                                            \
    X(ShowCachedRewardedVideo, showCachedRewardedVideo)                                                                \
    X(LoadPlayable, loadPlayable)                                                                                      \
    X(ShowPlayable, showPlayable)                                                                                      \
    X(ShowCachedPlayable, showCachedPlayable)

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
    virtual void InitSharedData(Text suiteName) = 0;

#define QUILL_ADS_DECLARE_SETTING(name, type, method) virtual void name(type value) = 0;
    QUILL_ADS_SETTINGS(QUILL_ADS_DECLARE_SETTING)
#undef QUILL_ADS_DECLARE_SETTING

    virtual void AddFilter(Text filter) = 0;
    virtual void RemoveFilter(Text filter) = 0;
    virtual std::vector<std::string> GetFilters() = 0;
    virtual void SetTargetAdCampaign(Text campaignId) = 0;
    virtual std::string GetTargetAdCampaign() = 0;
    virtual std::optional<ConversionModel> GetConversionModel() = 0;

#define QUILL_ADS_DECLARE_REQUEST(name, method) virtual void name() = 0;
    QUILL_ADS_FULL_SCREEN_REQUESTS(QUILL_ADS_DECLARE_REQUEST)
#undef QUILL_ADS_DECLARE_REQUEST
    virtual void LoadPanel() = 0;
    virtual void ShowPanel(bool animated, AdOffset offset) = 0;
    virtual void HidePanel(bool animated) = 0;

    virtual void Print(Text tag, Text message) = 0;
    virtual void TrackInstall() = 0;

    // Where the library sends its reports: the object's name, then the receivers' names in the order of the reports.
    virtual void SetStaticEvents(Text objectName, const Utils::Names7& methodNames) = 0;
    virtual void SetVideoInterstitialEvents(Text objectName, const Utils::Names8& methodNames) = 0;
    virtual void SetVideoEvents(Text objectName, const Utils::Names8& methodNames) = 0;
    virtual void SetPlayableEvents(Text objectName, const Utils::Names8& methodNames) = 0;
    virtual void SetPanelEvents(Text objectName, const Utils::Names5& methodNames) = 0;
    virtual void SetProductionAppIdRequest(Text objectName, std::string_view methodName) = 0;
    virtual void SetConversionModelUpdated(Text objectName, std::string_view methodName) = 0;
    virtual void SetLoggedMessageEvent(Text objectName, std::string_view methodName) = 0;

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
