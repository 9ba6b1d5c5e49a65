#pragma once

#include "engine/core/ref.hpp"
#include "engine/time/date_time.hpp"
#include "maker/base/ads/ad_data.hpp"
#include "maker/base/ads/ad_network_ids.hpp"
#include "maker/base/ads/ad_records.hpp"
#include "maker/base/config/app_config_data.hpp"

namespace quillora {

/// The base of every source of ads. A service only changes its own state and that of its units, on the main thread;
/// `AdServices` decides when to load and show, and tells the game the outcome.
class AdService : public AdNetworkIds, public engine::Tracked {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_ENABLED = 1;
    static constexpr int STATE_SHOWING_AD = 2;

    static constexpr std::string_view EVENT_INITIALIZED = "initialized";
    static constexpr std::string_view EVENT_REQUEST = "request";
    static constexpr std::string_view EVENT_LOADED = "load";
    static constexpr std::string_view EVENT_SHOW = "show";
    static constexpr std::string_view EVENT_CLICK = "click";
    static constexpr std::string_view EVENT_FINISHED = "finished";
    /// Seconds of running frames after which a show that never reported back counts as completed.
    static constexpr float AD_FAILED_TIMEOUT_ANDROID = 5;

    /// A placement key, or `ANY_KEY`.
    using KeyFilter = std::optional<std::string_view>;
    static constexpr KeyFilter ANY_KEY{};

    int state = STATE_DISABLED;
    std::string title;
    const int service_id;
    /// Filled by mediation.
    std::vector<AdData*> ads;
    /// Of the current or last show.
    AdLocation* location_showing = nullptr;
    AdData* ad_showing = nullptr;
    bool ad_started = false;
    bool ad_completed = false;
    /// Re-armed at every show.
    float ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    int max_in_game_attempts = -1;
    bool test_mode = false;
    engine::DateTime ad_show_start;
    /// Revenue per impression by ad type, for the player's country.
    std::optional<AppConfigAdImpressionRate> ad_impression_rate;

    explicit AdService(int id);

    virtual void SetData(const AppConfigAdNetwork& data);
    /// Called once, when the service is registered.
    virtual void LogSDKVersions() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual std::vector<std::string> GetVersions() const { return {}; }
    /// Starts the network; sets `STATE_ENABLED` once loads may be asked for.
    virtual void Init() {}
    /// Marks an empty unit as loading and starts its load; false for any other unit or a type that is not served.
    virtual bool LoadAd(AdData& /*ad*/, const std::optional<AdPreferences>& /*ad_load_preferences*/) { return true; }
    virtual void HidePanelAd(bool /*show_animation*/) {}
    virtual void HideBannerAd() {}
    /// An override calls this first; then it consumes the unit and sets `STATE_SHOWING_AD`, or answers false.
    virtual bool ShowAd(AdData& ad);
    virtual bool ShowInGameAd(AdData& ad, const AdShowParameters& parameters);
    virtual void OnAddInGameAdUnit(InGameAdUnit& /*ad_unit*/) {}
    virtual void OnRemoveInGameAdUnit(InGameAdUnit& /*ad_unit*/) {}
    /// Ends a show as completed after five seconds of running frames: an ad that really covers the app stops them.
    virtual void Update();

    // Each applies to every unit of this service with that key and type.
    void SetAdLoaded(KeyFilter key, std::string_view type);
    void SetAdCached(KeyFilter key, std::string_view type);
    void SetAdEmpty(KeyFilter key, std::string_view type);
    void SetAdFailedToLoad(KeyFilter key, std::string_view type);
    /// Networks report it when a unit has been on screen; mediation learns of shows through the service's state.
    void SetAdShown(KeyFilter /*key*/, std::string_view /*type*/) {}
    /// The state of the first such unit, or -1.
    int GetAdState(KeyFilter key, std::string_view type) const;

    void AdStarted() { ad_started = true; }
    /// A show that stayed open longer than the configured reward time counts as completed in any case.
    void AdCompleted(bool completed);
    bool CanShowAd(const AdData& /*ad*/) const { return state == STATE_ENABLED; }

    /// Reports an event to the run's counters, the impression listeners, the tracker link and the analytics client.
    void TrackEvent(std::string_view event_type, const AdLocation* location, std::string_view ad_type,
                    const std::optional<ImpressionData>& impression_data = {}, bool track_to_third_parties = true);
    /// Tells the analytics client how the unit's last load went.
    void TrackAdLoad(const AdData& ad, std::string fail_reason = {}) const;
    static void UpdateSessionAdStats(std::string_view event_type, std::string_view ad_type);

    void SetAdImpressionRate(std::optional<AppConfigAdImpressionRate> rate) { ad_impression_rate = std::move(rate); }
    std::optional<double> TryGetImpressionRate(std::string_view ad_type) const;

private:
    std::vector<AdData*> Matching(KeyFilter key, std::string_view type) const;
    std::string TrackerUrl(std::string_view event_type, const AdLocation* location, std::string_view ad_type,
                           const std::optional<ImpressionData>& impression_data) const;
};

} // namespace quillora
