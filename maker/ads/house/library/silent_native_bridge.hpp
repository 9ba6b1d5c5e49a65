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
    void InitSharedData(Text /*suiteName*/) override {}

#define QUILL_ADS_IGNORE_SETTING(name, type, method)                                                                   \
    void name(type /*value*/) override {}
    QUILL_ADS_SETTINGS(QUILL_ADS_IGNORE_SETTING)
#undef QUILL_ADS_IGNORE_SETTING

    void AddFilter(Text /*filter*/) override {}
    void RemoveFilter(Text /*filter*/) override {}
    std::vector<std::string> GetFilters() override {
        return {};
    }
    void SetTargetAdCampaign(Text /*campaignId*/) override {}
    std::string GetTargetAdCampaign() override {
        return {};
    }
    std::optional<ConversionModel> GetConversionModel() override {
        return std::nullopt;
    }

#define QUILL_ADS_IGNORE_REQUEST(name, method)                                                                         \
    void name() override {}
    QUILL_ADS_FULL_SCREEN_REQUESTS(QUILL_ADS_IGNORE_REQUEST)
#undef QUILL_ADS_IGNORE_REQUEST
    void LoadPanel() override {}
    void ShowPanel(bool /*animated*/, AdOffset /*offset*/) override {}
    void HidePanel(bool /*animated*/) override {}

    void Print(Text /*tag*/, Text /*message*/) override {}
    void TrackInstall() override {}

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
