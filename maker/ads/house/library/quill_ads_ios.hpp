#pragma once

#include "maker/ads/house/library/silent_native_bridge.hpp"

namespace quillora::ads {

/// The client for the iPhone's library, which reports through callbacks: it keeps the latest of each in one slot for
/// the whole process. The facade never makes it on this platform, and it calls nothing.
class QuillAdsIOS final : public SilentNativeBridge {
public:
    using SilentNativeBridge::SetConversionModelUpdated;
    using SilentNativeBridge::SetProductionAppIdRequest;

    /// One slot for each report, in the order of the event ids, from the interstitial's loaded report to the logged
    /// message.
    static inline std::array<EventCallbackDelegate,
                             static_cast<std::size_t>(QuillAdsEvent::eventId::LOGGED_MESSAGE) + 1>
        slots;

    static const EventCallbackDelegate& Slot(QuillAdsEvent::eventId id) {
        return slots.at(static_cast<std::size_t>(id));
    }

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
