#pragma once

#include "maker/ads/house/library/interface_native_bridge.hpp"

namespace quillora::ads {

/// The client of the Android library: each operation is one call of its bridge class.
class QuillAdsAndroid final : public InterfaceNativeBridge {
public:
    explicit QuillAdsAndroid(IHouseAdsLibrary& library) : _library(library) {}

    void InitNativeBridge(Text objectName, IHouseAdsLibrary::SendMessage sendMessage) override;
    void Init() override { Call("init", {NativeHandle::Context}); }
    void Set(HouseAdsSetting setting, const NativeArgument& value) override;
    // The Android library has no use for these two.
    void InitSharedData(Text /*suiteName*/) override {}
    void TrackInstall() override {}
    void Print(Text tag, Text message) override { Call("print", {tag, message}); }

    void AddFilter(Text filter) override { Call("addFilter", {filter}); }
    void RemoveFilter(Text filter) override { Call("removeFilter", {filter}); }
    std::vector<std::string> GetFilters() override;
    void SetTargetAdCampaign(Text campaignId) override { Call("setTargetAdCampaign", {campaignId}); }
    std::string GetTargetAdCampaign() override { return Call("getTargetAdCampaign").AsString(); }
    std::optional<ConversionModel> GetConversionModel() override;

    void Load(HouseAdKind kind) override;
    void Show(HouseAdKind kind) override;
    void ShowCached(HouseAdKind kind) override;
    void ShowPanel(bool animated, AdOffset offset) override;
    void HidePanel(bool animated) override;

    void SetIsCappingEnabled(bool enabled) { Call("setIsCappingEnabled", {enabled}); }
    /// True without the library.
    bool GetIsCappingEnabled();
    void SetProductionAppId(Text appId) { Call("setProductionAppId", {appId}); }
    void SetPlatformName(Text platformName) { Call("setPlatformName", {platformName}); }

private:
    /// Does nothing, and gives null, without the library or without a handle that the call passes or `needs`.
    engine::Json Call(Text method, const NativeArguments& arguments = {}, std::optional<NativeHandle> needs = {});
    bool HasHandle(NativeHandle handle) const;
    void RegisterReceivers(Text objectName);

    IHouseAdsLibrary& _library;
    bool _connected = false;
    bool _activity = false;
    bool _context = false;
};

} // namespace quillora::ads
