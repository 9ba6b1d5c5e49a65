#pragma once

#include "maker/ads/house/library/interface_native_bridge.hpp"

namespace quillora::ads {

/// A client that reaches no library: every operation does nothing and every query is empty.
class SilentNativeBridge : public InterfaceNativeBridge {
public:
    using InterfaceNativeBridge::SetConversionModelUpdated;
    using InterfaceNativeBridge::SetProductionAppIdRequest;

    void InitNativeBridge(Text /*objectName*/, IHouseAdsLibrary::SendMessage /*sendMessage*/) override {}
    void Init() override {}

    void SetDebugMode(bool /*enabled*/) override {}
    void SetCacheIdleTimeout(int /*limit*/) override {}
    void SetCacheFailedTimeout(int /*limit*/) override {}
    void SetCacheHandleTimeout(int /*limit*/) override {}
    void SetConnectionTimeout(int /*limit*/) override {}
    void SetVastUrl(Text /*url*/) override {}
    void InitSharedData(Text /*suiteName*/) override {}
    void AddFilter(Text /*filter*/) override {}
    void RemoveFilter(Text /*filter*/) override {}
    std::vector<std::string> GetFilters() override { return {}; }
    void SetTargetAdCampaign(Text /*campaignId*/) override {}
    std::string GetTargetAdCampaign() override { return {}; }
    std::optional<ConversionModel> GetConversionModel() override { return std::nullopt; }
    void SetCacheStaticLimit(int /*limit*/) override {}
    void SetCacheVideoLimit(int /*limit*/) override {}
    void SetCachePanelLimit(int /*limit*/) override {}
    void SetCachedAdsQueueLimit(int /*limit*/) override {}
    void SetAutoCacheStaticState(bool /*enabled*/) override {}
    void SetAutoCacheVideoState(bool /*enabled*/) override {}
    void SetAutoCachePanelState(bool /*enabled*/) override {}
    void SetCachedAdsQueueState(bool /*enabled*/) override {}

    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    void ShowCachedInterstitial() override {}
    void LoadInterstitialVideo() override {}
    void ShowInterstitialVideo() override {}
    void ShowCachedInterstitialVideo() override {}
    void InterstitialVideoDuration(int /*duration*/) override {}
    void LoadRewardedVideo() override {}
    void ShowRewardedVideo() override {}
    void ShowCachedRewardedVideo() override {}
    void SetCloseableVideo(bool /*enabled*/) override {}
    void LoadPlayable() override {}
    void ShowPlayable() override {}
    void ShowCachedPlayable() override {}
    void LoadPanel() override {}
    void ShowPanel(bool /*animated*/, AdOffset /*offset*/) override {}
    void HidePanel(bool /*animated*/) override {}

    void SetCampaignCappingState(bool /*enabled*/) override {}
    void SetCreativeCappingState(bool /*enabled*/) override {}
    void SetGameCappingState(bool /*enabled*/) override {}
    void SetCampaignInRowCappingState(bool /*enabled*/) override {}
    void SetCreativeInRowCappingState(bool /*enabled*/) override {}
    void SetGameInRowCappingState(bool /*enabled*/) override {}
    void SetCampaignMaxLoadsCappingState(bool /*enabled*/) override {}
    void SetCreativeMaxLoadsCappingState(bool /*enabled*/) override {}
    void SetGameMaxLoadsCappingState(bool /*enabled*/) override {}
    void SetCampaignsCappedByAdType(bool /*enabled*/) override {}
    void SetCreativeCappedByAdType(bool /*enabled*/) override {}
    void SetGamesCappedByAdType(bool /*enabled*/) override {}
    void SetCampaignsInRowLimit(int /*limit*/) override {}
    void SetCreativeInRowLimit(int /*limit*/) override {}
    void SetGameInRowLimit(int /*limit*/) override {}
    void SetCappingPerCampaign(int /*limit*/) override {}
    void SetCappingPerCreative(int /*limit*/) override {}
    void SetCappingPerGame(int /*limit*/) override {}

    void Print(Text /*tag*/, Text /*message*/) override {}
    void TrackInstall() override {}
    void SetInstallTrackingUrl(Text /*url*/) override {}
    void SetSingularEnabled(bool /*enabled*/) override {}

    void SetStaticEvents(Text /*objectName*/, const Utils::Names7& /*methodNames*/) override {}
    void SetVideoInterstitialEvents(Text /*objectName*/, const Utils::Names8& /*methodNames*/) override {}
    void SetVideoEvents(Text /*objectName*/, const Utils::Names8& /*methodNames*/) override {}
    void SetPlayableEvents(Text /*objectName*/, const Utils::Names8& /*methodNames*/) override {}
    void SetPanelEvents(Text /*objectName*/, const Utils::Names5& /*methodNames*/) override {}
    void SetProductionAppIdRequest(Text /*objectName*/, std::string_view /*methodName*/) override {}
    void SetConversionModelUpdated(Text /*objectName*/, std::string_view /*methodName*/) override {}
    void SetLoggedMessageEvent(Text /*objectName*/, std::string_view /*methodName*/) override {}
};

} // namespace quillora::ads
