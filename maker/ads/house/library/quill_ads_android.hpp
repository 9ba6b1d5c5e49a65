/*
 * Maps the facade's operations to methods of the Android library's bridge class. Nearly all of
 * them are a name and its arguments handed to the private `Call`, which alone decides whether the
 * library is reached. The handles found by `InitNativeBridge` are the shared state behind that
 * decision. A few methods at the end of the public part go beyond the interface and need a
 * `QuillAdsAndroid` to call them.
 */
#pragma once

#include "maker/ads/house/library/interface_native_bridge.hpp"

namespace quillora::ads {

/// The client of the Android library: each operation is one call of its bridge class.
class QuillAdsAndroid final : public InterfaceNativeBridge {
public:
    using InterfaceNativeBridge::SetConversionModelUpdated;
    using InterfaceNativeBridge::SetProductionAppIdRequest;

    // Keeps a reference and makes no call yet, so the library must outlive this client.
    explicit QuillAdsAndroid(IHouseAdsLibrary& library) : _library(library) {}

    // Also registers all the receivers, so that reports can arrive from the first `Init` on.
    void InitNativeBridge(Text objectName, IHouseAdsLibrary::SendMessage sendMessage) override;
    // Dropped without a word when there is no application context, as is any other call that
    // passes it.
    void Init() override { Call("init", {NativeHandle::Context}); }

    // The method is looked up by this text, so the compiler can't check it: a misspelt name shows
    // only when the call is made.
    void SetDebugMode(bool enabled) override { Call("setDebugMode", {enabled}); }
    // The braces make a list of one argument, not a list of that length: a limit of 30 sends the
    // single int 30.
    void SetCacheIdleTimeout(int limit) override { Call("setCacheIdleTimeout", {limit}); }
    void SetCacheFailedTimeout(int limit) override { Call("setCacheFailedTimeout", {limit}); }
    void SetCacheHandleTimeout(int limit) override { Call("setCacheHandleTimeout", {limit}); }
    void SetConnectionTimeout(int limit) override { Call("setConnectionTimeout", {limit}); }
    void SetVastUrl(Text url) override { Call("setVastUrl", {url}); }
    // The Android library has no use for this.
    void InitSharedData(Text /*suiteName*/) override {}
    void AddFilter(Text filter) override { Call("addFilter", {filter}); }
    void RemoveFilter(Text filter) override { Call("removeFilter", {filter}); }
    std::vector<std::string> GetFilters() override;
    // Sent as given, with no test for blank text; the debug tab makes that test before it calls.
    void SetTargetAdCampaign(Text campaignId) override { Call("setTargetAdCampaign", {campaignId}); }
    std::string GetTargetAdCampaign() override { return Call("getTargetAdCampaign").AsString(); }
    std::optional<ConversionModel> GetConversionModel() override;
    void SetCacheStaticLimit(int limit) override { Call("setCacheStaticLimit", {limit}); }
    void SetCacheVideoLimit(int limit) override { Call("setCacheVideoLimit", {limit}); }
    void SetCachePanelLimit(int limit) override { Call("setCachePanelLimit", {limit}); }
    void SetCachedAdsQueueLimit(int limit) override { Call("setCachedAdsQueueLimit", {limit}); }
    void SetAutoCacheStaticState(bool enabled) override { Call("setAutoCacheStaticState", {enabled}); }
    void SetAutoCacheVideoState(bool enabled) override { Call("setAutoCacheVideoState", {enabled}); }
    void SetAutoCachePanelState(bool enabled) override { Call("setAutoCachePanelState", {enabled}); }
    void SetCachedAdsQueueState(bool enabled) override { Call("setCachedAdsQueueState", {enabled}); }

    // The handle is a marker for the binding, which puts the phone's real object in its place.
    void LoadInterstitial() override { Call("loadInterstitial", {NativeHandle::Context}); }
    void ShowInterstitial() override { Call("showInterstitial", {NativeHandle::Context}); }
    void ShowCachedInterstitial() override { Call("showCachedInterstitial", {NativeHandle::Context}); }
    void LoadInterstitialVideo() override { Call("loadInterstitialVideo", {NativeHandle::Context}); }
    void ShowInterstitialVideo() override { Call("showInterstitialVideo", {NativeHandle::Context}); }
    void ShowCachedInterstitialVideo() override { Call("showCachedInterstitialVideo", {NativeHandle::Context}); }
    // A setting and not a command to show something, so it passes no context and works without
    // one.
    void InterstitialVideoDuration(int duration) override { Call("interstitialVideoDuration", {duration}); }
    void LoadRewardedVideo() override { Call("loadRewardedVideo", {NativeHandle::Context}); }
    void ShowRewardedVideo() override { Call("showRewardedVideo", {NativeHandle::Context}); }
    void ShowCachedRewardedVideo() override { Call("showCachedRewardedVideo", {NativeHandle::Context}); }
    // Likewise a setting, which takes no handle.
    void SetCloseableVideo(bool enabled) override { Call("setCloseableVideo", {enabled}); }
    void LoadPlayable() override { Call("loadPlayable", {NativeHandle::Context}); }
    void ShowPlayable() override { Call("showPlayable", {NativeHandle::Context}); }
    void ShowCachedPlayable() override { Call("showCachedPlayable", {NativeHandle::Context}); }
    // Panels pass the activity as well as the context, in this order; the other kinds of ad pass
    // the context alone.
    void LoadPanel() override { Call("loadPanel", {NativeHandle::Activity, NativeHandle::Context}); }
    // Takes the activity, the context, the flag and then the offset, which is converted to an
    // object of the library's own class.
    void ShowPanel(bool animated, AdOffset offset) override;
    void HidePanel(bool animated) override;

    // From here to the caps for each level, the calls pass no handle, so capping can be set as
    // soon as the bridge is connected, even if no activity was found.
    void SetCampaignCappingState(bool enabled) override { Call("setCampaignCappingState", {enabled}); }
    void SetCreativeCappingState(bool enabled) override { Call("setCreativeCappingState", {enabled}); }
    void SetGameCappingState(bool enabled) override { Call("setGameCappingState", {enabled}); }
    void SetCampaignInRowCappingState(bool enabled) override { Call("setCampaignInRowCappingState", {enabled}); }
    void SetCreativeInRowCappingState(bool enabled) override { Call("setCreativeInRowCappingState", {enabled}); }
    void SetGameInRowCappingState(bool enabled) override { Call("setGameInRowCappingState", {enabled}); }
    void SetCampaignMaxLoadsCappingState(bool enabled) override { Call("setCampaignMaxLoadsCappingState", {enabled}); }
    void SetCreativeMaxLoadsCappingState(bool enabled) override { Call("setCreativeMaxLoadsCappingState", {enabled}); }
    void SetGameMaxLoadsCappingState(bool enabled) override { Call("setGameMaxLoadsCappingState", {enabled}); }
    // The library's names mix plural and singular here, "Campaigns" and "Games" but "Creative".
    // The text must follow that exactly.
    void SetCampaignsCappedByAdType(bool enabled) override { Call("setCampaignsCappedByAdType", {enabled}); }
    void SetCreativeCappedByAdType(bool enabled) override { Call("setCreativeCappedByAdType", {enabled}); }
    void SetGamesCappedByAdType(bool enabled) override { Call("setGamesCappedByAdType", {enabled}); }
    void SetCampaignsInRowLimit(int limit) override { Call("setCampaignsInRowLimit", {limit}); }
    void SetCreativeInRowLimit(int limit) override { Call("setCreativeInRowLimit", {limit}); }
    void SetGameInRowLimit(int limit) override { Call("setGameInRowLimit", {limit}); }
    // The number is sent as it is; this client checks no range and gives zero or a negative no
    // meaning of its own.
    void SetCappingPerCampaign(int limit) override { Call("setCappingPerCampaign", {limit}); }
    void SetCappingPerCreative(int limit) override { Call("setCappingPerCreative", {limit}); }
    void SetCappingPerGame(int limit) override { Call("setCappingPerGame", {limit}); }

    // The tag goes first. Both arguments are strings, so a swap would compile.
    void Print(Text tag, Text message) override { Call("print", {tag, message}); }
    // The Android library tracks its install by itself.
    void TrackInstall() override {}
    // Still passed on, although `TrackInstall` does nothing in this client.
    void SetInstallTrackingUrl(Text url) override { Call("setInstallTrackingUrl", {url}); }
    void SetSingularEnabled(bool enabled) override { Call("setSingularEnabled", {enabled}); }

    // `InitNativeBridge` calls this and the other registrations itself. An earlier call from
    // outside would be dropped, as the bridge isn't connected yet.
    void SetStaticEvents(Text objectName, const Utils::Names7& methodNames) override;
    void SetVideoInterstitialEvents(Text objectName, const Utils::Names8& methodNames) override;
    void SetVideoEvents(Text objectName, const Utils::Names8& methodNames) override;
    void SetPlayableEvents(Text objectName, const Utils::Names8& methodNames) override;
    void SetPanelEvents(Text objectName, const Utils::Names5& methodNames) override;
    void SetProductionAppIdRequest(Text objectName, std::string_view methodName) override;
    /// The library's method for this ends without the "d".
    void SetConversionModelUpdated(Text objectName, std::string_view methodName) override;
    void SetLoggedMessageEvent(Text objectName, std::string_view methodName) override;

    // Not part of the interface, so the facade can't reach it through `InterfaceNativeBridge`.
    void SetIsCappingEnabled(bool enabled) { Call("setIsCappingEnabled", {enabled}); }
    /// True without the library.
    bool GetIsCappingEnabled();
    // This and the platform's name are plain values that need the bridge but no activity or
    // context.
    void SetProductionAppId(Text appId) { Call("setProductionAppId", {appId}); }
    void SetPlatformName(Text platformName) { Call("setPlatformName", {platformName}); }

private:
    /// Does nothing, and gives null, without the library or without a handle that the call passes or `needs`.
    engine::Json Call(Text method, const NativeArguments& arguments = {}, std::optional<NativeHandle> needs = {});
    // Answers from the flags kept at connection and doesn't ask the phone again.
    bool HasHandle(NativeHandle handle) const;
    /// Registers where the library sends one group of reports.
    void Register(Text method, Text objectName, std::span<const std::string_view> methodNames);

    // Borrowed, never deleted here.
    IHouseAdsLibrary& _library;
    // The handles that the binding holds once connected: the bridge object, the activity and its context.
    bool _nativeBridge = false;
    // Found once in `InitNativeBridge`. An activity that appears afterwards isn't noticed until
    // that method runs again.
    bool _activity = false;
    // True only together with `_activity`, so a call that passes the context needs no separate
    // test for the activity.
    bool _context = false;
};

} // namespace quillora::ads
