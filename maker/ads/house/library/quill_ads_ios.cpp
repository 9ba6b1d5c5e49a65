#include "maker/ads/house/library/quill_ads_ios.hpp"

#include <algorithm>
#include <stdexcept>

namespace quillora::ads {
namespace {

using eventId = QuillAdsEvent::eventId;

using Slots = std::span<EventCallbackDelegate* const>;

#define QUILL_ADS_SLOT(event, receiver, id) &QuillAdsIOS::receiver,
constexpr std::array INTERSTITIAL_SLOTS{QUILL_ADS_INTERSTITIAL_EVENTS(QUILL_ADS_SLOT)};
constexpr std::array INTERSTITIAL_VIDEO_SLOTS{QUILL_ADS_INTERSTITIAL_VIDEO_EVENTS(QUILL_ADS_SLOT)};
constexpr std::array REWARDED_VIDEO_SLOTS{QUILL_ADS_REWARDED_VIDEO_EVENTS(QUILL_ADS_SLOT)};
constexpr std::array PLAYABLE_SLOTS{QUILL_ADS_PLAYABLE_EVENTS(QUILL_ADS_SLOT)};
constexpr std::array PANEL_SLOTS{QUILL_ADS_PANEL_EVENTS(QUILL_ADS_SLOT)};
#undef QUILL_ADS_SLOT

/// The ads' slots, in the order of the ids.
constexpr std::array<Slots, 5> AD_SLOTS{INTERSTITIAL_SLOTS, INTERSTITIAL_VIDEO_SLOTS, REWARDED_VIDEO_SLOTS,
                                        PLAYABLE_SLOTS, PANEL_SLOTS};

/// A later registration replaces the earlier one.
void Fill(Slots slots, std::span<const EventCallbackDelegate> callbacks) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        *slots[i] = callbacks[i];
    }
}

[[noreturn]] void NotImplemented() {
    throw std::logic_error("QuillAdsIOS: capping cannot be switched on this platform");
}

} // namespace

void QuillAdsIOS::SetInterstitialEventCallbacks(const InterstitialCallbacks& callbacks) {
    Fill(INTERSTITIAL_SLOTS, callbacks);
}

void QuillAdsIOS::SetInterstitialVideoEventCallbacks(const VideoCallbacks& callbacks) {
    Fill(INTERSTITIAL_VIDEO_SLOTS, callbacks);
}

void QuillAdsIOS::SetRewardedVideoEventCallbacks(const VideoCallbacks& callbacks) {
    Fill(REWARDED_VIDEO_SLOTS, callbacks);
}

void QuillAdsIOS::SetPlayableEventCallbacks(const VideoCallbacks& callbacks) {
    Fill(PLAYABLE_SLOTS, callbacks);
}

void QuillAdsIOS::SetPanelEventCallbacks(const PanelCallbacks& callbacks) {
    Fill(PANEL_SLOTS, callbacks);
}

void QuillAdsIOS::SetProductionAppIdRequest(const EventCallbackDelegate& callback) {
    OnProductionAppIdRequest = callback;
}

void QuillAdsIOS::SetConversionModelUpdated(const EventCallbackDelegate& callback) {
    OnConversionModelUpdated = callback;
}

void QuillAdsIOS::SetMessageLoggedEventCallback(const EventCallbackDelegate& callback) {
    OnMessageLoggedCallback = callback;
}

const EventCallbackDelegate& QuillAdsIOS::Slot(eventId id) {
    switch (id) {
    case eventId::PODUCTION_APP_ID_REQUEST: return OnProductionAppIdRequest;
    case eventId::CONVERSION_MODEL_UPDATE: return OnConversionModelUpdated;
    case eventId::LOGGED_MESSAGE: return OnMessageLoggedCallback;
    default: break;
    }
    auto index = static_cast<std::size_t>(id);
    for (const Slots slots : AD_SLOTS) {
        if (index < slots.size()) {
            return *slots[index];
        }
        index -= slots.size();
    }
    throw std::out_of_range("No report has this id.");
}

void QuillAdsIOS::SetIsCappingEnabled(bool /*enabled*/) {
    NotImplemented();
}

bool QuillAdsIOS::GetIsCappingEnabled() {
    NotImplemented();
}

} // namespace quillora::ads
