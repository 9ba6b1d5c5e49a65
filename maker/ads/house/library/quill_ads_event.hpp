#pragma once

#include "engine/core/enum_names.hpp"

#include <span>
#include <string>

namespace quillora::ads {

// The names of both are parts of the library's method names and of the receivers' names.
ENGINE_ENUM(HouseAdKind, Interstitial, InterstitialVideo, RewardedVideo, Playable, Panel);
ENGINE_ENUM(HouseAdReport, Loaded, Opened, Closed, Completed, Clicked, NoFill, Error, Cached, Show, Click);

/// One report of the house-ads library.
struct QuillAdsEvent {
    // clang-format off
    enum class eventId {
        INTERSTITIAL_LOADED, INTERSTITIAL_OPENED, INTERSTITIAL_CLICKED, INTERSTITIAL_CLOSED, INTERSTITIAL_NOFILL,
        INTERSTITIAL_ERROR, INTERSTITIAL_CACHED,
        INTERSTITIAL_VIDEO_LOADED, INTERSTITIAL_VIDEO_OPENED, INTERSTITIAL_VIDEO_CLOSED, INTERSTITIAL_VIDEO_COMPLETED,
        INTERSTITIAL_VIDEO_CLICKED, INTERSTITIAL_VIDEO_NOFILL, INTERSTITIAL_VIDEO_ERROR, INTERSTITIAL_VIDEO_CACHED,
        REWARDED_VIDEO_LOADED, REWARDED_VIDEO_OPENED, REWARDED_VIDEO_CLOSED, REWARDED_VIDEO_COMPLETED,
        REWARDED_VIDEO_CLICKED, REWARDED_VIDEO_NOFILL, REWARDED_VIDEO_ERROR, REWARDED_VIDEO_CACHED,
        PLAYABLE_LOADED, PLAYABLE_OPENED, PLAYABLE_CLOSED, PLAYABLE_COMPLETED, PLAYABLE_CLICKED, PLAYABLE_NOFILL,
        PLAYABLE_ERROR, PLAYABLE_CACHED,
        PANEL_LOADED, PANEL_SHOW, PANEL_CLICK, PANEL_NOFILL, PANEL_ERROR,
        PODUCTION_APP_ID_REQUEST, CONVERSION_MODEL_UPDATE, LOGGED_MESSAGE
    };
    // clang-format on

    eventId id;
    /// The library's text, unread.
    std::string data;
};

inline constexpr const char* PRODUCTION_APP_ID_RECEIVER = "RequestProductionAppId";
inline constexpr const char* CONVERSION_MODEL_RECEIVER = "OnConversionModelUpdateCallback";
inline constexpr const char* LOGGED_MESSAGE_RECEIVER = "OnLoggedNativeMessageCallback";

/// One of the reports about an ad.
struct AdCallback {
    HouseAdKind kind;
    HouseAdReport report;
    QuillAdsEvent::eventId id;
    /// Such as "OnPanelLoadedCallback".
    std::string receiver;
};

/// In the order of their ids, which is also the order in which the library takes each kind's receivers.
std::span<const AdCallback> AdCallbacks();

} // namespace quillora::ads
