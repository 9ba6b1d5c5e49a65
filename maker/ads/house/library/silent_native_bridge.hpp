#pragma once

#include "maker/ads/house/library/interface_native_bridge.hpp"

namespace quillora::ads {

/// A client that reaches no library: every operation does nothing and every query is empty.
class SilentNativeBridge : public InterfaceNativeBridge {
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
};

} // namespace quillora::ads
