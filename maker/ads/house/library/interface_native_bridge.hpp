/*
 * Defines what the house-ads facade can ask of a platform's library, so that the facade needs no
 * knowledge of how the calls are made. Commands go down as plain values. Reports come back by one
 * of two ways: to receivers named on a scene object, which each client must implement, or to
 * callbacks, which are optional and do nothing by default. `InitNativeBridge` comes before all
 * else, since an earlier call is lost and not kept for later.
 */
#pragma once

#include "maker/ads/house/campaign/conversion_model.hpp"
#include "maker/ads/house/library/house_ads_library.hpp"
#include "maker/ads/house/library/quill_ads_event.hpp"

#include <array>

namespace quillora::ads {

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

    // Virtual, so that a client can be destroyed through this interface.
    virtual ~InterfaceNativeBridge() = default;

    /// Connects, and has all reports sent to the receivers of the object with this name.
    virtual void InitNativeBridge(Text objectName, IHouseAdsLibrary::SendMessage sendMessage) = 0;
    // Starts the library itself; connecting to it is the separate, earlier step above.
    virtual void Init() = 0;
    virtual void SetDebugMode(bool enabled) = 0;
    // The interface gives the timeouts no unit or range; the numbers are the library's to
    // interpret.
    virtual void SetCacheIdleTimeout(int limit) = 0;
    virtual void SetCacheFailedTimeout(int limit) = 0;
    virtual void SetCacheHandleTimeout(int limit) = 0;
    virtual void SetConnectionTimeout(int limit) = 0;
    virtual void SetVastUrl(Text url) = 0;
    virtual void InitSharedData(Text suiteName) = 0;
    virtual void AddFilter(Text filter) = 0;
    virtual void RemoveFilter(Text filter) = 0;
    // Filters are added and removed one at a time but read back as a whole list.
    virtual std::vector<std::string> GetFilters() = 0;
    virtual void SetTargetAdCampaign(Text campaignId) = 0;
    virtual std::string GetTargetAdCampaign() = 0;
    // Empty when there is no model to give, so callers must check before they use it.
    virtual std::optional<ConversionModel> GetConversionModel() = 0;
    // Limits and the auto-cache switches below are separate calls: setting a limit doesn't turn
    // caching on, nor does a switch set a limit.
    virtual void SetCacheStaticLimit(int limit) = 0;
    virtual void SetCacheVideoLimit(int limit) = 0;
    virtual void SetCachePanelLimit(int limit) = 0;
    virtual void SetCachedAdsQueueLimit(int limit) = 0;
    virtual void SetAutoCacheStaticState(bool enabled) = 0;
    virtual void SetAutoCacheVideoState(bool enabled) = 0;
    virtual void SetAutoCachePanelState(bool enabled) = 0;
    virtual void SetCachedAdsQueueState(bool enabled) = 0;

    // Loading and showing are separate steps for each kind of ad and neither returns a result; the
    // outcome arrives through the events registered below.
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowCachedInterstitial() = 0;
    virtual void LoadInterstitialVideo() = 0;
    virtual void ShowInterstitialVideo() = 0;
    virtual void ShowCachedInterstitialVideo() = 0;
    virtual void InterstitialVideoDuration(int duration) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowCachedRewardedVideo() = 0;
    virtual void SetCloseableVideo(bool enabled) = 0;
    virtual void LoadPlayable() = 0;
    virtual void ShowPlayable() = 0;
    virtual void ShowCachedPlayable() = 0;
    // A panel has no cached form of show, but can be hidden again, unlike the other kinds.
    virtual void LoadPanel() = 0;
    // The offset is in the mediation's own type, and the client converts it to the form that its
    // library takes.
    virtual void ShowPanel(bool animated, AdOffset offset) = 0;
    virtual void HidePanel(bool animated) = 0;

    // Capping is set at three levels, campaign, creative and game, and each level has its own
    // switches and numbers. A change at one level sends nothing for the other two.
    virtual void SetCampaignCappingState(bool enabled) = 0;
    virtual void SetCreativeCappingState(bool enabled) = 0;
    virtual void SetGameCappingState(bool enabled) = 0;
    virtual void SetCampaignInRowCappingState(bool enabled) = 0;
    virtual void SetCreativeInRowCappingState(bool enabled) = 0;
    virtual void SetGameInRowCappingState(bool enabled) = 0;
    virtual void SetCampaignMaxLoadsCappingState(bool enabled) = 0;
    virtual void SetCreativeMaxLoadsCappingState(bool enabled) = 0;
    virtual void SetGameMaxLoadsCappingState(bool enabled) = 0;
    virtual void SetCampaignsCappedByAdType(bool enabled) = 0;
    virtual void SetCreativeCappedByAdType(bool enabled) = 0;
    virtual void SetGamesCappedByAdType(bool enabled) = 0;
    // The numbers for ads in a row and for the cap of each level travel apart from the switches
    // above.
    virtual void SetCampaignsInRowLimit(int limit) = 0;
    virtual void SetCreativeInRowLimit(int limit) = 0;
    virtual void SetGameInRowLimit(int limit) = 0;
    virtual void SetCappingPerCampaign(int limit) = 0;
    virtual void SetCappingPerCreative(int limit) = 0;
    virtual void SetCappingPerGame(int limit) = 0;

    virtual void Print(Text tag, Text message) = 0;
    virtual void TrackInstall() = 0;
    virtual void SetInstallTrackingUrl(Text url) = 0;
    virtual void SetSingularEnabled(bool enabled) = 0;

    // Where the library sends its reports: the object's name, then the receivers' names in the order of the reports.
    virtual void SetStaticEvents(Text objectName, const Utils::Names7& methodNames) = 0;
    // The library's word "video" alone, in `SetVideoEvents`, means rewarded video; interstitial
    // video has this call of its own. Swapping them would compile, as both take eight names.
    virtual void SetVideoInterstitialEvents(Text objectName, const Utils::Names8& methodNames) = 0;
    virtual void SetVideoEvents(Text objectName, const Utils::Names8& methodNames) = 0;
    virtual void SetPlayableEvents(Text objectName, const Utils::Names8& methodNames) = 0;
    // A panel has five reports, and the array's fixed size makes the compiler refuse a list of
    // another length.
    virtual void SetPanelEvents(Text objectName, const Utils::Names5& methodNames) = 0;
    // A single report, so it takes one name and not an array.
    virtual void SetProductionAppIdRequest(Text objectName, std::string_view methodName) = 0;
    virtual void SetConversionModelUpdated(Text objectName, std::string_view methodName) = 0;
    virtual void SetLoggedMessageEvent(Text objectName, std::string_view methodName) = 0;

    // For clients that report through callbacks; one that registers receivers by name ignores these.
    virtual void SetInterstitialEventCallbacks(const InterstitialCallbacks& /*callbacks*/) {}
    // The three video-like kinds share one array type, so only the method called tells their
    // callbacks apart.
    virtual void SetInterstitialVideoEventCallbacks(const VideoCallbacks& /*callbacks*/) {}
    virtual void SetRewardedVideoEventCallbacks(const VideoCallbacks& /*callbacks*/) {}
    virtual void SetPlayableEventCallbacks(const VideoCallbacks& /*callbacks*/) {}
    virtual void SetPanelEventCallbacks(const PanelCallbacks& /*callbacks*/) {}
    // Shares its name with the two-argument form above. A client that overrides just one of them
    // hides the other unless it brings both in with a using-declaration; the same holds for
    // `SetConversionModelUpdated`.
    virtual void SetProductionAppIdRequest(const EventCallbackDelegate& /*callback*/) {}
    virtual void SetConversionModelUpdated(const EventCallbackDelegate& /*callback*/) {}
    // Has a name of its own, so it isn't an overload of `SetLoggedMessageEvent` and needs no such
    // declaration.
    virtual void SetMessageLoggedEventCallback(const EventCallbackDelegate& /*callback*/) {}
};

} // namespace quillora::ads
