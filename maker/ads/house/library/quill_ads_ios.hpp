#pragma once

#include "maker/ads/house/library/silent_native_bridge.hpp"

namespace quillora::ads {

/// The client for the iPhone's library, which reports through callbacks: it keeps the latest of each in one slot for
/// the whole process. The facade never makes it on this platform, and it calls nothing.
class QuillAdsIOS final : public SilentNativeBridge {
public:
    using SilentNativeBridge::SetConversionModelUpdated;
    using SilentNativeBridge::SetProductionAppIdRequest;

    // One slot for each report, for the whole process.
#define QUILL_ADS_DECLARE_SLOT(event, receiver, id) static inline EventCallbackDelegate receiver;
    QUILL_ADS_INTERSTITIAL_EVENTS(QUILL_ADS_DECLARE_SLOT)
    QUILL_ADS_INTERSTITIAL_VIDEO_EVENTS(QUILL_ADS_DECLARE_SLOT)
    QUILL_ADS_REWARDED_VIDEO_EVENTS(QUILL_ADS_DECLARE_SLOT)
    QUILL_ADS_PLAYABLE_EVENTS(QUILL_ADS_DECLARE_SLOT)
    QUILL_ADS_PANEL_EVENTS(QUILL_ADS_DECLARE_SLOT)
#undef QUILL_ADS_DECLARE_SLOT
    static inline EventCallbackDelegate OnProductionAppIdRequest;
    static inline EventCallbackDelegate OnConversionModelUpdated;
    static inline EventCallbackDelegate OnMessageLoggedCallback;

    /// The slot of the report with this id.
    static const EventCallbackDelegate& Slot(QuillAdsEvent::eventId id);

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
