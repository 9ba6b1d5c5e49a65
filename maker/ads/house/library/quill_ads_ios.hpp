#pragma once

#include "maker/ads/house/library/interface_native_bridge.hpp"

namespace quillora::ads {

/// The client for the iPhone's library, which reports through callbacks: it keeps the latest of each in one slot for
/// the whole process. The facade never makes it on this platform, and it calls nothing.
class QuillAdsIOS final : public InterfaceNativeBridge {
public:
    /// One slot for each report, in the order of the event ids, from the interstitial's loaded report to the logged
    /// message.
    static inline std::array<EventCallbackDelegate,
                             static_cast<std::size_t>(QuillAdsEvent::eventId::LOGGED_MESSAGE) + 1>
        slots;

    static const EventCallbackDelegate& Slot(QuillAdsEvent::eventId id) {
        return slots.at(static_cast<std::size_t>(id));
    }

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

    void SetInterstitialEventCallbacks(const InterstitialCallbacks& callbacks) override;
    void SetInterstitialVideoEventCallbacks(const VideoCallbacks& callbacks) override;
    void SetRewardedVideoEventCallbacks(const VideoCallbacks& callbacks) override;
    void SetPlayableEventCallbacks(const VideoCallbacks& callbacks) override;
    void SetPanelEventCallbacks(const PanelCallbacks& callbacks) override;
    void SetProductionAppIdRequest(const EventCallbackDelegate& callback) override;
    void SetConversionModelUpdated(const EventCallbackDelegate& callback) override;
    void SetMessageLoggedEventCallback(const EventCallbackDelegate& callback) override;

    // The iPhone's library has no such switch: both throw.
    void SetIsCappingEnabled(bool enabled);
    bool GetIsCappingEnabled();
};

} // namespace quillora::ads
