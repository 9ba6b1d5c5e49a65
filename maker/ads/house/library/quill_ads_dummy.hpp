#pragma once

#include "maker/ads/house/library/interface_native_bridge.hpp"

namespace quillora::ads {

/// The client for a run without any library, as in an editor: every operation does nothing and every query is empty.
/// The facade never makes it.
class QuillAdsDummy final : public InterfaceNativeBridge {
public:
    void InitNativeBridge(Text /*objectName*/, IHouseAdsLibrary::SendMessage /*sendMessage*/) override {}
    void Init() override {}
    void Set(HouseAdsSetting /*setting*/, const NativeArgument& /*value*/) override {}
    void InitSharedData(Text /*suiteName*/) override {}
    void TrackInstall() override {}
    void Print(Text /*tag*/, Text /*message*/) override {}

    void AddFilter(Text /*filter*/) override {}
    void RemoveFilter(Text /*filter*/) override {}
    std::vector<std::string> GetFilters() override { return {}; }
    void SetTargetAdCampaign(Text /*campaignId*/) override {}
    std::string GetTargetAdCampaign() override { return {}; }
    std::optional<ConversionModel> GetConversionModel() override { return std::nullopt; }

    void Load(HouseAdKind /*kind*/) override {}
    void Show(HouseAdKind /*kind*/) override {}
    void ShowCached(HouseAdKind /*kind*/) override {}
    void ShowPanel(bool /*animated*/, AdOffset /*offset*/) override {}
    void HidePanel(bool /*animated*/) override {}

    void SetInterstitialEventCallbacks(const InterstitialCallbacks& /*callbacks*/) override {}
    void SetInterstitialVideoEventCallbacks(const VideoCallbacks& /*callbacks*/) override {}
    void SetRewardedVideoEventCallbacks(const VideoCallbacks& /*callbacks*/) override {}
    void SetPlayableEventCallbacks(const VideoCallbacks& /*callbacks*/) override {}
    void SetPanelEventCallbacks(const PanelCallbacks& /*callbacks*/) override {}
    void SetProductionAppIdRequest(const EventCallbackDelegate& /*callback*/) override {}
    void SetConversionModelUpdated(const EventCallbackDelegate& /*callback*/) override {}
    void SetMessageLoggedEventCallback(const EventCallbackDelegate& /*callback*/) override {}

    void SetConnectionSpeedLimit(int /*limit*/) {}
    void SetSpeedTestPacketUrl(Text /*url*/) {}
    void SetSpeedTestPacketSize(int /*size*/) {}
    void SetProductionAppId(Text /*appId*/) {}
    void SetPlatformName(Text /*platformName*/) {}
};

} // namespace quillora::ads
