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

// The library's reports, one group for each of its registrations and in the order in which that takes the receivers:
// the facade's event, its receiver (whose name the library calls) and the event's id.
#define QUILL_ADS_INTERSTITIAL_EVENTS(X)                                                                               \
    X(OnInterstitialLoaded, OnInterstitialLoadedCallback, INTERSTITIAL_LOADED)                                         \
    X(OnInterstitialOpened, OnInterstitialOpenedCallback, INTERSTITIAL_OPENED)                                         \
    X(OnInterstitialClicked, OnInterstitialClickedCallback, INTERSTITIAL_CLICKED)                                      \
    X(OnInterstitialClosed, OnInterstitialClosedCallback, INTERSTITIAL_CLOSED)                                         \
    X(OnInterstitialNoFill, OnInterstitialNoFillCallback, INTERSTITIAL_NOFILL)                                         \
    X(OnInterstitialError, OnInterstitialErrorCallback, INTERSTITIAL_ERROR)                                            \
    X(OnInterstitialCached, OnInterstitialCachedCallback, INTERSTITIAL_CACHED)

#define QUILL_ADS_INTERSTITIAL_VIDEO_EVENTS(X)                                                                         \
    X(OnInterstitialVideoLoaded, OnInterstitialVideoLoadedCallback, INTERSTITIAL_VIDEO_LOADED)                         \
    X(OnInterstitialVideoOpened, OnInterstitialVideoOpenedCallback, INTERSTITIAL_VIDEO_OPENED)                         \
    X(OnInterstitialVideoClosed, OnInterstitialVideoClosedCallback, INTERSTITIAL_VIDEO_CLOSED)                         \
    X(OnInterstitialVideoCompleted, OnInterstitialVideoCompletedCallback, INTERSTITIAL_VIDEO_COMPLETED)                \
    X(OnInterstitialVideoClicked, OnInterstitialVideoClickedCallback, INTERSTITIAL_VIDEO_CLICKED)                      \
    X(OnInterstitialVideoNoFill, OnInterstitialVideoNoFillCallback, INTERSTITIAL_VIDEO_NOFILL)                         \
    X(OnInterstitialVideoError, OnInterstitialVideoErrorCallback, INTERSTITIAL_VIDEO_ERROR)                            \
    X(OnInterstitialVideoCached, OnInterstitialVideoCachedCallback, INTERSTITIAL_VIDEO_CACHED)

#define QUILL_ADS_REWARDED_VIDEO_EVENTS(X)                                                                             \
    X(OnRewardedVideoLoaded, OnRewardedVideoLoadedCallback, REWARDED_VIDEO_LOADED)                                     \
    X(OnRewardedVideoOpened, OnRewardedVideoOpenedCallback, REWARDED_VIDEO_OPENED)                                     \
    X(OnRewardedVideoClosed, OnRewardedVideoClosedCallback, REWARDED_VIDEO_CLOSED)                                     \
    X(OnRewardedVideoCompleted, OnRewardedVideoCompletedCallback, REWARDED_VIDEO_COMPLETED)                            \
    X(OnRewardedVideoClicked, OnRewardedVideoClickedCallback, REWARDED_VIDEO_CLICKED)                                  \
    X(OnRewardedVideoNoFill, OnRewardedVideoNoFillCallback, REWARDED_VIDEO_NOFILL)                                     \
    X(OnRewardedVideoError, OnRewardedVideoErrorCallback, REWARDED_VIDEO_ERROR)                                        \
    X(OnRewardedVideoCached, OnRewardedVideoCachedCallback, REWARDED_VIDEO_CACHED)

#define QUILL_ADS_PLAYABLE_EVENTS(X)                                                                                   \
    X(OnPlayableLoaded, OnPlayableLoadedCallback, PLAYABLE_LOADED)                                                     \
    X(OnPlayableOpened, OnPlayableOpenedCallback, PLAYABLE_OPENED)                                                     \
    X(OnPlayableClosed, OnPlayableClosedCallback, PLAYABLE_CLOSED)                                                     \
    X(OnPlayableCompleted, OnPlayableCompletedCallback, PLAYABLE_COMPLETED)                                            \
    X(OnPlayableClicked, OnPlayableClickedCallback, PLAYABLE_CLICKED)                                                  \
    X(OnPlayableNoFill, OnPlayableNoFillCallback, PLAYABLE_NOFILL)                                                     \
    X(OnPlayableError, OnPlayableErrorCallback, PLAYABLE_ERROR)                                                        \
    X(OnPlayableCached, OnPlayableCachedCallback, PLAYABLE_CACHED)

#define QUILL_ADS_PANEL_EVENTS(X)                                                                                      \
    X(OnPanelLoaded, OnPanelLoadedCallback, PANEL_LOADED)                                                              \
    X(OnPanelShow, OnPanelShowCallback, PANEL_SHOW)                                                                    \
    X(OnPanelClick, OnPanelClickCallback, PANEL_CLICK)                                                                 \
    X(OnPanelNoFill, OnPanelNoFillCallback, PANEL_NOFILL)                                                              \
    X(OnPanelError, OnPanelErrorCallback, PANEL_ERROR)

// The library's requests for the production app id have no receiver: they go unanswered.
#define QUILL_ADS_CONVERSION_MODEL_EVENT(X)                                                                            \
    X(OnConversionModelUpdate, OnConversionModelUpdateCallback, CONVERSION_MODEL_UPDATE)
#define QUILL_ADS_LOGGED_MESSAGE_EVENT(X) X(OnLoggedNativeMessage, OnLoggedNativeMessageCallback, LOGGED_MESSAGE)

#define QUILL_ADS_EVENTS(X)                                                                                            \
    QUILL_ADS_INTERSTITIAL_EVENTS(X)                                                                                   \
    QUILL_ADS_INTERSTITIAL_VIDEO_EVENTS(X)                                                                             \
    QUILL_ADS_REWARDED_VIDEO_EVENTS(X)                                                                                 \
    QUILL_ADS_PLAYABLE_EVENTS(X)                                                                                       \
    QUILL_ADS_PANEL_EVENTS(X)                                                                                          \
    QUILL_ADS_CONVERSION_MODEL_EVENT(X)                                                                                \
    QUILL_ADS_LOGGED_MESSAGE_EVENT(X)

#define QUILL_ADS_RECEIVER_NAME(event, receiver, id) #receiver,

/// The names that the facade and the library agree on. The receivers' names are the library's protocol.
struct Utils {
    using Names7 = std::array<std::string_view, 7>;
    using Names8 = std::array<std::string_view, 8>;
    using Names5 = std::array<std::string_view, 5>;

    static constexpr Names7 INTERSTITIAL_RECEIVERS{QUILL_ADS_INTERSTITIAL_EVENTS(QUILL_ADS_RECEIVER_NAME)};
    static constexpr Names8 INTERSTITIAL_VIDEO_RECEIVERS{QUILL_ADS_INTERSTITIAL_VIDEO_EVENTS(QUILL_ADS_RECEIVER_NAME)};
    static constexpr Names8 REWARDED_VIDEO_RECEIVERS{QUILL_ADS_REWARDED_VIDEO_EVENTS(QUILL_ADS_RECEIVER_NAME)};
    static constexpr Names8 PLAYABLE_RECEIVERS{QUILL_ADS_PLAYABLE_EVENTS(QUILL_ADS_RECEIVER_NAME)};
    static constexpr Names5 PANEL_RECEIVERS{QUILL_ADS_PANEL_EVENTS(QUILL_ADS_RECEIVER_NAME)};
    static constexpr std::string_view PRODUCTION_APP_ID_RECEIVER = "RequestProductionAppId";
    static constexpr std::string_view CONVERSION_MODEL_RECEIVER = "OnConversionModelUpdateCallback";
    static constexpr std::string_view LOGGED_MESSAGE_RECEIVER = "OnLoggedNativeMessageCallback";

    /// The facade's object, whose name the library addresses.
    static constexpr const char* OBJECT_NAME = "Quillora";
    /// The library's class of the panel's offset.
    static constexpr const char* AD_OFFSET_CLASS_NAME = "com.quillora.ads.models.AdOffset";
};

} // namespace quillora::ads
