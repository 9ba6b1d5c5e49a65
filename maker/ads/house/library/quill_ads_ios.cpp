#include "maker/ads/house/library/quill_ads_ios.hpp"

#include <algorithm>
#include <stdexcept>

namespace quillora::ads {
namespace {

using eventId = QuillAdsEvent::eventId;

using Slots = std::span<EventCallbackDelegate* const>;

constexpr std::array INTERSTITIAL_SLOTS{
    &QuillAdsIOS::OnInterstitialLoadedCallback,  &QuillAdsIOS::OnInterstitialOpenedCallback,
    &QuillAdsIOS::OnInterstitialClickedCallback, &QuillAdsIOS::OnInterstitialClosedCallback,
    &QuillAdsIOS::OnInterstitialNoFillCallback,  &QuillAdsIOS::OnInterstitialErrorCallback,
    &QuillAdsIOS::OnInterstitialCachedCallback};
constexpr std::array INTERSTITIAL_VIDEO_SLOTS{
    &QuillAdsIOS::OnInterstitialVideoLoadedCallback,  &QuillAdsIOS::OnInterstitialVideoOpenedCallback,
    &QuillAdsIOS::OnInterstitialVideoClosedCallback,  &QuillAdsIOS::OnInterstitialVideoCompletedCallback,
    &QuillAdsIOS::OnInterstitialVideoClickedCallback, &QuillAdsIOS::OnInterstitialVideoNoFillCallback,
    &QuillAdsIOS::OnInterstitialVideoErrorCallback,   &QuillAdsIOS::OnInterstitialVideoCachedCallback};
constexpr std::array REWARDED_VIDEO_SLOTS{
    &QuillAdsIOS::OnRewardedVideoLoadedCallback,  &QuillAdsIOS::OnRewardedVideoOpenedCallback,
    &QuillAdsIOS::OnRewardedVideoClosedCallback,  &QuillAdsIOS::OnRewardedVideoCompletedCallback,
    &QuillAdsIOS::OnRewardedVideoClickedCallback, &QuillAdsIOS::OnRewardedVideoNoFillCallback,
    &QuillAdsIOS::OnRewardedVideoErrorCallback,   &QuillAdsIOS::OnRewardedVideoCachedCallback};
constexpr std::array PLAYABLE_SLOTS{&QuillAdsIOS::OnPlayableLoadedCallback,  &QuillAdsIOS::OnPlayableOpenedCallback,
                                    &QuillAdsIOS::OnPlayableClosedCallback,  &QuillAdsIOS::OnPlayableCompletedCallback,
                                    &QuillAdsIOS::OnPlayableClickedCallback, &QuillAdsIOS::OnPlayableNoFillCallback,
                                    &QuillAdsIOS::OnPlayableErrorCallback,   &QuillAdsIOS::OnPlayableCachedCallback};
constexpr std::array PANEL_SLOTS{&QuillAdsIOS::OnPanelLoadedCallback, &QuillAdsIOS::OnPanelShowCallback,
                                 &QuillAdsIOS::OnPanelClickCallback, &QuillAdsIOS::OnPanelNoFillCallback,
                                 &QuillAdsIOS::OnPanelErrorCallback};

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
