#pragma once

#include <string>
#include <string_view>

namespace quillora {

class AdService;
struct AdLocation;

/// An ad unit: one loadable ad of one network, with its load state and its back-off. Several locations may share one.
/// Units live until the process ends, so pointers to them may be kept.
class AdData {
public:
    static constexpr int STATE_EMPTY = 0;
    static constexpr int STATE_LOADING = 1;
    static constexpr int STATE_LOADED = 2;
    /// Seconds of the first wait after a failed load; each further failure doubles it.
    static constexpr int DEFAULT_TIMEOUT_LENGHT = 3;

    static constexpr std::string_view TYPE_INTERSTITIAL = "interstitial";
    static constexpr std::string_view TYPE_INTERSTITIAL_VIDEO = "interstitial_video";
    static constexpr std::string_view TYPE_STATIC = "static";
    /// The rewarded video.
    static constexpr std::string_view TYPE_VIDEO = "video";
    static constexpr std::string_view TYPE_BANNER = "banner";
    static constexpr std::string_view TYPE_MORE_APPS = "more_apps";
    static constexpr std::string_view TYPE_PANEL = "panel";
    static constexpr std::string_view TYPE_PLAYABLE = "playable";
    static constexpr std::string_view TYPE_IN_GAME = "in_game";

    /// The location that it serves now.
    AdLocation* ad_location = nullptr;
    AdService* ad_service = nullptr;
    int ad_network_id = 0;
    int state = STATE_EMPTY;
    /// The network holds a copy that can be shown although the unit is not loaded. Never cleared.
    bool is_ad_cached = false;
    /// Seconds until the next load may start or, while loading, until the load is given up.
    double preload_timeout = 0;
    /// Milliseconds from the start of the last load to its result.
    int load_time = 0;
    std::string key;
    std::string key_no_comp;
    std::string type;
    /// Failed loads allowed; -1 for any number.
    int max_attempts = -1;
    /// Failed loads so far; -1 right after a success.
    int attempt = 0;

    AdData(int network_id, std::string placement_key, std::string placement_key_no_comp, std::string ad_type,
           AdLocation* location);

    /// Interstitials of both kinds and rewarded videos.
    static bool IsFullScreenType(std::string_view ad_type);
    /// The wait in seconds after so many failures in a row.
    static int GetTimeoutLenght(int iteration);

    void SetAdService(AdService& service);
    /// The service's limit for the unit's type; the types that it does not limit keep theirs.
    void SetMaxAttempts();
    void UpdateAdLocation(AdLocation& location) { ad_location = &location; }

    void SetStartedLoading();
    void SetLoaded();
    void SetCached() { is_ad_cached = true; }
    void SetEmpty();
    void SetFailedToLoad() { SetEmpty(); }

    bool CanLoadAd() const { return max_attempts < 0 || attempt < max_attempts; }
    /// Loaded or cached, with a service that is free.
    bool IsShowable() const;
    int LoadTimeInMS() const { return load_time; }

    /// When the current load began, in seconds of real time.
    double load_start = 0;

private:
    void MeasureLoad();
};

} // namespace quillora
