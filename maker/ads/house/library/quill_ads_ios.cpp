#include "maker/ads/house/library/quill_ads_ios.hpp"

#include <algorithm>
#include <stdexcept>

namespace quillora::ads {
namespace {

using eventId = QuillAdsEvent::eventId;

/// Fills the slots of one kind's reports, which follow each other from `first`.
void Fill(eventId first, std::span<const EventCallbackDelegate> callbacks) {
    std::ranges::copy(callbacks, QuillAdsIOS::slots.begin() + static_cast<std::ptrdiff_t>(first));
}

[[noreturn]] void NotImplemented() {
    throw std::logic_error("QuillAdsIOS: capping cannot be switched on this platform");
}

} // namespace

void QuillAdsIOS::SetInterstitialEventCallbacks(const InterstitialCallbacks& callbacks) {
    Fill(eventId::INTERSTITIAL_LOADED, callbacks);
}

void QuillAdsIOS::SetInterstitialVideoEventCallbacks(const VideoCallbacks& callbacks) {
    Fill(eventId::INTERSTITIAL_VIDEO_LOADED, callbacks);
}

void QuillAdsIOS::SetRewardedVideoEventCallbacks(const VideoCallbacks& callbacks) {
    Fill(eventId::REWARDED_VIDEO_LOADED, callbacks);
}

void QuillAdsIOS::SetPlayableEventCallbacks(const VideoCallbacks& callbacks) {
    Fill(eventId::PLAYABLE_LOADED, callbacks);
}

void QuillAdsIOS::SetPanelEventCallbacks(const PanelCallbacks& callbacks) {
    Fill(eventId::PANEL_LOADED, callbacks);
}

void QuillAdsIOS::SetProductionAppIdRequest(const EventCallbackDelegate& callback) {
    Fill(eventId::PODUCTION_APP_ID_REQUEST, {&callback, 1});
}

void QuillAdsIOS::SetConversionModelUpdated(const EventCallbackDelegate& callback) {
    Fill(eventId::CONVERSION_MODEL_UPDATE, {&callback, 1});
}

void QuillAdsIOS::SetMessageLoggedEventCallback(const EventCallbackDelegate& callback) {
    Fill(eventId::LOGGED_MESSAGE, {&callback, 1});
}

void QuillAdsIOS::SetIsCappingEnabled(bool /*enabled*/) {
    NotImplemented();
}

bool QuillAdsIOS::GetIsCappingEnabled() {
    NotImplemented();
}

} // namespace quillora::ads
