#pragma once

#include "engine/core/enum_names.hpp"

#include <array>
#include <string>
#include <string_view>

namespace quillora::ads {

// The ad service keeps its books by these.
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

/// The names that the facade and the library agree on. The receivers' names are the library's protocol.
struct Utils {
    using Names7 = std::array<std::string_view, 7>;
    using Names8 = std::array<std::string_view, 8>;
    using Names5 = std::array<std::string_view, 5>;

    static constexpr Names7 INTERSTITIAL_RECEIVERS{"OnInterstitialLoadedCallback",  "OnInterstitialOpenedCallback",
                                                   "OnInterstitialClickedCallback", "OnInterstitialClosedCallback",
                                                   "OnInterstitialNoFillCallback",  "OnInterstitialErrorCallback",
                                                   "OnInterstitialCachedCallback"};
    static constexpr Names8 INTERSTITIAL_VIDEO_RECEIVERS{
        "OnInterstitialVideoLoadedCallback",  "OnInterstitialVideoOpenedCallback",
        "OnInterstitialVideoClosedCallback",  "OnInterstitialVideoCompletedCallback",
        "OnInterstitialVideoClickedCallback", "OnInterstitialVideoNoFillCallback",
        "OnInterstitialVideoErrorCallback",   "OnInterstitialVideoCachedCallback"};
    static constexpr Names8 REWARDED_VIDEO_RECEIVERS{
        "OnRewardedVideoLoadedCallback",    "OnRewardedVideoOpenedCallback",  "OnRewardedVideoClosedCallback",
        "OnRewardedVideoCompletedCallback", "OnRewardedVideoClickedCallback", "OnRewardedVideoNoFillCallback",
        "OnRewardedVideoErrorCallback",     "OnRewardedVideoCachedCallback"};
    static constexpr Names8 PLAYABLE_RECEIVERS{"OnPlayableLoadedCallback",  "OnPlayableOpenedCallback",
                                               "OnPlayableClosedCallback",  "OnPlayableCompletedCallback",
                                               "OnPlayableClickedCallback", "OnPlayableNoFillCallback",
                                               "OnPlayableErrorCallback",   "OnPlayableCachedCallback"};
    static constexpr Names5 PANEL_RECEIVERS{"OnPanelLoadedCallback", "OnPanelShowCallback", "OnPanelClickCallback",
                                            "OnPanelNoFillCallback", "OnPanelErrorCallback"};
    static constexpr std::string_view PRODUCTION_APP_ID_RECEIVER = "RequestProductionAppId";
    static constexpr std::string_view CONVERSION_MODEL_RECEIVER = "OnConversionModelUpdateCallback";
    static constexpr std::string_view LOGGED_MESSAGE_RECEIVER = "OnLoggedNativeMessageCallback";

    /// The facade's object, whose name the library addresses.
    static constexpr const char* OBJECT_NAME = "Quillora";
    /// The library's class of the panel's offset.
    static constexpr const char* AD_OFFSET_CLASS_NAME = "com.quillora.ads.models.AdOffset";
};

} // namespace quillora::ads
