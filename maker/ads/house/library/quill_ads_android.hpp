#pragma once

#include "maker/ads/house/library/interface_native_bridge.hpp"

namespace quillora::ads {

/// The client of the Android library: each operation is one call of its bridge class.
class QuillAdsAndroid final : public InterfaceNativeBridge {
public:
    using InterfaceNativeBridge::SetConversionModelUpdated;
    using InterfaceNativeBridge::SetProductionAppIdRequest;

    explicit QuillAdsAndroid(IHouseAdsLibrary& library) : _library(library) {}

    void InitNativeBridge(Text objectName, IHouseAdsLibrary::SendMessage sendMessage) override;
    void Init() override { Call("init", {NativeHandle::Context}); }
    // The Android library has no use for this.
    void InitSharedData(Text /*suiteName*/) override {}

#define QUILL_ADS_CALL_SETTING(name, type, method)                                                                     \
    void name(type value) override {                                                                                   \
        Call(#method, {value});                                                                                        \
    }
    QUILL_ADS_SETTINGS(QUILL_ADS_CALL_SETTING)
#undef QUILL_ADS_CALL_SETTING

    void AddFilter(Text filter) override {
        Call("addFilter", {filter});
    }
    void RemoveFilter(Text filter) override {
        Call("removeFilter", {filter});
    }
    std::vector<std::string> GetFilters() override;
    void SetTargetAdCampaign(Text campaignId) override {
        Call("setTargetAdCampaign", {campaignId});
    }
    std::string GetTargetAdCampaign() override {
        return Call("getTargetAdCampaign").AsString();
    }
    std::optional<ConversionModel> GetConversionModel() override;

#define QUILL_ADS_CALL_REQUEST(name, method)                                                                           \
    void name() override {                                                                                             \
        Call(#method, {NativeHandle::Context});                                                                        \
    }
    QUILL_ADS_FULL_SCREEN_REQUESTS(QUILL_ADS_CALL_REQUEST)
#undef QUILL_ADS_CALL_REQUEST
    void LoadPanel() override {
        Call("loadPanel", {NativeHandle::Activity, NativeHandle::Context});
    }
    void ShowPanel(bool animated, AdOffset offset) override;
    void HidePanel(bool animated) override;

    void Print(Text tag, Text message) override {
        Call("print", {tag, message});
    }
    // The Android library tracks its install by itself.
    void TrackInstall() override {}

    void SetStaticEvents(Text objectName, const Utils::Names7& methodNames) override;
    void SetVideoInterstitialEvents(Text objectName, const Utils::Names8& methodNames) override;
    void SetVideoEvents(Text objectName, const Utils::Names8& methodNames) override;
    void SetPlayableEvents(Text objectName, const Utils::Names8& methodNames) override;
    void SetPanelEvents(Text objectName, const Utils::Names5& methodNames) override;
    void SetProductionAppIdRequest(Text objectName, std::string_view methodName) override;
    /// The library's method for this ends without the "d".
    void SetConversionModelUpdated(Text objectName, std::string_view methodName) override;
    void SetLoggedMessageEvent(Text objectName, std::string_view methodName) override;

    void SetIsCappingEnabled(bool enabled) {
        Call("setIsCappingEnabled", {enabled});
    }
    /// True without the library.
    bool GetIsCappingEnabled();
    void SetProductionAppId(Text appId) {
        Call("setProductionAppId", {appId});
    }
    void SetPlatformName(Text platformName) {
        Call("setPlatformName", {platformName});
    }

private:
    /// Does nothing, and gives null, without the library or without a handle that the call passes or `needs`.
    engine::Json Call(Text method, const NativeArguments& arguments = {}, std::optional<NativeHandle> needs = {});
    bool HasHandle(NativeHandle handle) const;
    /// Registers where the library sends one group of reports.
    void Register(Text method, Text objectName, std::span<const std::string_view> methodNames);

    IHouseAdsLibrary& _library;
    bool _connected = false;
    bool _activity = false;
    bool _context = false;
};

} // namespace quillora::ads
