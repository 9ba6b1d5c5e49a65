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
    static inline EventCallbackDelegate OnInterstitialLoadedCallback;
    static inline EventCallbackDelegate OnInterstitialOpenedCallback;
    static inline EventCallbackDelegate OnInterstitialClickedCallback;
    static inline EventCallbackDelegate OnInterstitialClosedCallback;
    static inline EventCallbackDelegate OnInterstitialNoFillCallback;
    static inline EventCallbackDelegate OnInterstitialErrorCallback;
    static inline EventCallbackDelegate OnInterstitialCachedCallback;
    static inline EventCallbackDelegate OnInterstitialVideoLoadedCallback;
    static inline EventCallbackDelegate OnInterstitialVideoOpenedCallback;
    static inline EventCallbackDelegate OnInterstitialVideoClosedCallback;
    static inline EventCallbackDelegate OnInterstitialVideoCompletedCallback;
    static inline EventCallbackDelegate OnInterstitialVideoClickedCallback;
    static inline EventCallbackDelegate OnInterstitialVideoNoFillCallback;
    static inline EventCallbackDelegate OnInterstitialVideoErrorCallback;
    static inline EventCallbackDelegate OnInterstitialVideoCachedCallback;
    static inline EventCallbackDelegate OnRewardedVideoLoadedCallback;
    static inline EventCallbackDelegate OnRewardedVideoOpenedCallback;
    static inline EventCallbackDelegate OnRewardedVideoClosedCallback;
    static inline EventCallbackDelegate OnRewardedVideoCompletedCallback;
    static inline EventCallbackDelegate OnRewardedVideoClickedCallback;
    static inline EventCallbackDelegate OnRewardedVideoNoFillCallback;
    static inline EventCallbackDelegate OnRewardedVideoErrorCallback;
    static inline EventCallbackDelegate OnRewardedVideoCachedCallback;
    static inline EventCallbackDelegate OnPlayableLoadedCallback;
    static inline EventCallbackDelegate OnPlayableOpenedCallback;
    static inline EventCallbackDelegate OnPlayableClosedCallback;
    static inline EventCallbackDelegate OnPlayableCompletedCallback;
    static inline EventCallbackDelegate OnPlayableClickedCallback;
    static inline EventCallbackDelegate OnPlayableNoFillCallback;
    static inline EventCallbackDelegate OnPlayableErrorCallback;
    static inline EventCallbackDelegate OnPlayableCachedCallback;
    static inline EventCallbackDelegate OnPanelLoadedCallback;
    static inline EventCallbackDelegate OnPanelShowCallback;
    static inline EventCallbackDelegate OnPanelClickCallback;
    static inline EventCallbackDelegate OnPanelNoFillCallback;
    static inline EventCallbackDelegate OnPanelErrorCallback;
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
