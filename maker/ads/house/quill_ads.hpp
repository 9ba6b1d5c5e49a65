#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "maker/ads/house/library/interface_native_bridge.hpp"

namespace quillora::ads {

/// The game's side of the maker's house-ads library: it forwards requests and turns the library's messages into events
/// on the main thread. It makes no decisions. It lives from the first scene on.
class QuillAds final : public engine::Component {
public:
    using ReportEvent = engine::Event<const QuillAdsEvent&>;

    // One for each report; a report that no one listens to is dropped.
#define QUILL_ADS_DECLARE_EVENT(event, receiver, id) static inline ReportEvent event;
    QUILL_ADS_EVENTS(QUILL_ADS_DECLARE_EVENT)
#undef QUILL_ADS_DECLARE_EVENT

    /// The library must live for the rest of the run.
    explicit QuillAds(IHouseAdsLibrary& library);
    /// With another platform's client.
    explicit QuillAds(std::unique_ptr<InterfaceNativeBridge> bridge) : _bridge(std::move(bridge)) {}

    /// Using it throws if no scene has brought the facade.
    static engine::Ref<QuillAds> Instance();

    /// Also hands the receivers to a client that reports through callbacks.
    void InitNativeBridge();
    /// Only the first call counts. What waits for it goes on at once.
    void Init();

    // The receivers, which the library names in its messages. Each raises its event.
#define QUILL_ADS_DECLARE_RECEIVER(event, receiver, id)                                                                \
    void receiver(const std::string& message) {                                                                        \
        Raise(event, QuillAdsEvent::eventId::id, message);                                                             \
    }
    QUILL_ADS_EVENTS(QUILL_ADS_DECLARE_RECEIVER)
#undef QUILL_ADS_DECLARE_RECEIVER

    // These reach the library at once, also before `Init`.
#define QUILL_ADS_FORWARD_SETTING(name, type, method)                                                                  \
    void name(type value) {                                                                                            \
        _bridge->name(value);                                                                                          \
    }
    QUILL_ADS_SETTINGS(QUILL_ADS_FORWARD_SETTING)
#undef QUILL_ADS_FORWARD_SETTING
    void initSharedData(const std::string& suiteName) {
        _bridge->InitSharedData(suiteName);
    }
    void Print(const std::string& tag, const std::string& message) {
        _bridge->Print(tag, message);
    }
    void TrackInstall() {
        _bridge->TrackInstall();
    }
    std::optional<ConversionModel> GetConversionModel() {
        return _bridge->GetConversionModel();
    }

    // Before `Init` these are dropped.
#define QUILL_ADS_FORWARD_REQUEST(name, method)                                                                        \
    void name() {                                                                                                      \
        if (_isInitialized) {                                                                                          \
            _bridge->name();                                                                                           \
        }                                                                                                              \
    }
    QUILL_ADS_FULL_SCREEN_REQUESTS(QUILL_ADS_FORWARD_REQUEST)
    QUILL_ADS_FORWARD_REQUEST(LoadPanel, loadPanel)
#undef QUILL_ADS_FORWARD_REQUEST
    /// At the mediation's current panel offset.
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

    static void Raise(ReportEvent& event, QuillAdsEvent::eventId id, const std::string& message);
    static bool IsInitialized();
    static void CallOnceInitialized(PendingCall call);
    void setEventCallbacks();

    std::unique_ptr<InterfaceNativeBridge> _bridge;
    bool _isInitialized = false;
};

} // namespace quillora::ads
