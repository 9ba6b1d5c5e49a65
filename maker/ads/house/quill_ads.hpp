#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "maker/ads/house/library/interface_native_bridge.hpp"

namespace quillora::ads {

/// The game's side of the maker's house-ads library: it forwards requests and turns the library's messages into events
/// on the main thread. It makes no decisions. It lives from the first scene on.
class QuillAds final : public engine::Component {
public:
    /// The library must live for the rest of the run.
    explicit QuillAds(IHouseAdsLibrary& library);
    /// With another platform's client.
    explicit QuillAds(std::unique_ptr<InterfaceNativeBridge> bridge) : _bridge(std::move(bridge)) {}

    /// Using it throws if no scene has brought the facade.
    static engine::Ref<QuillAds> Instance();
    static engine::Event<const QuillAdsEvent&>& On(QuillAdsEvent::eventId id);

    /// Also hands the receivers to a client that reports through callbacks.
    void InitNativeBridge();
    /// Only the first call counts. What waits for it goes on at once.
    void Init();

    void Set(HouseAdsSetting setting, const NativeArgument& value) { _bridge->Set(setting, value); }
    void initSharedData(const std::string& suiteName) { _bridge->InitSharedData(suiteName); }
    void Print(const std::string& tag, const std::string& message) { _bridge->Print(tag, message); }
    void TrackInstall() { _bridge->TrackInstall(); }
    std::optional<ConversionModel> GetConversionModel() { return _bridge->GetConversionModel(); }

    // Before `Init` these are dropped.
    void Load(HouseAdKind kind);
    void Show(HouseAdKind kind);
    void ShowCached(HouseAdKind kind);
    void ShowPanel(bool animated);
    void HidePanel(bool animated);

    // These wait for `Init` and reach the library right after it.
    static void AddFilter(std::string filter);
    static void RemoveFilter(std::string filter);
    static void SetTargetAdCampaign(std::string campaign_id);
    static engine::Task<std::vector<std::string>> GetFilters();
    static engine::Task<std::string> GetTargetAdCampaign();

    void OnCreate() override;

private:
    using PendingCall = std::function<void(InterfaceNativeBridge&)>;

    static bool IsInitialized();
    static void CallOnceInitialized(PendingCall call);
    void setEventCallbacks();

    std::unique_ptr<InterfaceNativeBridge> _bridge;
    bool _isInitialized = false;
};

} // namespace quillora::ads
