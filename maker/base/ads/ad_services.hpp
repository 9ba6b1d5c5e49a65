#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "maker/base/ads/ad_location.hpp"
#include "maker/base/ads/ad_records.hpp"
#include "maker/base/config/app_config_data.hpp"
#include "maker/base/privacy/privacy_settings.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quillora {

class AdService;

/// Can hold back the start of the ad networks.
class IAdServiceInitBlocker {
public:
    virtual ~IAdServiceInitBlocker() = default;
    virtual bool ShouldBlock() const = 0;
};

using OnAdFinished = std::function<void(bool completed)>;

/// Ad mediation: starts the networks that the app configuration enables, keeps their units loaded, picks one for a
/// location, paces the forced ads and tells the game how a show ended. Services, units and locations live until the
/// process ends, also when they leave the tables.
class AdServices {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_LOADING_CONFIG = 1;
    static constexpr int STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int STATE_ENABLED = 3;
    static constexpr int STATE_SHOWING_AD = 4;

    static inline engine::Event<int> OnStateChange;
    static inline engine::Event<InGameAdUnit&> OnAddInGameAdUnit;
    static inline engine::Event<InGameAdUnit&> OnRemoveInGameAdUnit;

    /// Every registered service, started or not.
    static inline std::vector<AdService*> unintialized_ad_services;
    /// The started services.
    static inline std::vector<AdService*> ad_services;
    static inline std::vector<AdLocation*> ad_locations;
    static inline std::vector<AdData*> unique_ads;
    static inline bool ad_services_initialized = false;
    static inline AdService* active_service = nullptr;
    /// By ad type: the networks that have yet to get their turn in front. Each selection uses up at most one.
    static inline std::map<std::string, std::vector<int>, std::less<>> ad_priorities;
    /// Hold the reading of the configuration back while one of them asks to.
    static inline std::vector<const IAdServiceInitBlocker*> initBlockers;
    /// Passed to every load; none until the game sets them.
    static inline std::optional<AdPreferences> ad_load_preferences;

    /// The caller's callback for the show under way, and the outcome that it gets.
    static inline OnAdFinished m_onAdFinishedCallback;
    static inline bool ad_completed = false;
    /// Seconds left of the watch over a show; not above 0 while no show is being watched.
    static inline double adShowingStateTimer = 0;
    static inline AdOffset panel_offset = AdOffset::GetDefault();
    static inline std::vector<InGameAdUnit*> in_game_ad_units;

    // Forced-ad pacing, in seconds. The timeouts run down every frame; the delays wind them up again.
    static inline double forced_ads_timeout = 0;
    static inline double forced_location_branch_end_timeout = 0;
    static inline int next_ad_delay = 0;
    static inline int forced_location_delay = 0;

    // Shows of this run.
    static inline int interstitials_shown = 0;
    static inline int interstitial_videos_shown = 0;
    static inline int rewarded_videos_shown = 0;
    static inline int playables_shown = 0;
    static inline int in_game_ads_shown = 0;
    static inline int total_shown = 0;

    /// Adapters call it at process start.
    static void Register(std::unique_ptr<AdService> service);
    /// The blocker must live for the rest of the run.
    static void AddInitBlocker(const IAdServiceInitBlocker& blocker);
    static void Init();
    static void Update();
    static void OnApllicationPause(bool paused);

    /// The location table, in the order of the configuration.
    static const std::vector<AdLocation*>& AdLocations() { return ad_locations; }

    static int State();
    static void SetState(int state);

    /// False means that ads are off altogether.
    static bool RewardedAdsEnabled();
    /// With `skipNoFill` only a real ad counts.
    static bool CanShowAd(AdLocationKeyword location, bool skipNoFill = false);
    static bool CanShowForcedAd(std::string_view keyword);
    // Each winds its timeout up to its delay; a longer wait that is still running stays.
    static void ResetForcedAdTimeout();
    static void ResetForcedLocationBranchEndTimeout();

    /// After true, the callback runs once in a later frame, unless `owner` is gone by then. After false it never runs.
    static bool ShowAd(AdLocationKeyword location, engine::Owner owner, OnAdFinished onAdFinishedCallback);
    /// For a callback that refers to nothing that can die.
    static bool ShowAd(AdLocationKeyword location, OnAdFinished onAdFinishedCallback = {},
                       const AdShowParameters& parameters = {});
    static void HidePanelAd(bool show_animation);
    static void HideBannerAd();

    static void SetPanelAdOffset(AdOffset offset);
    static AdOffset GetPanelAdOffset();
    static void SetAdLoadPreferences(AdPreferences preferences);

    static void AddInGameAdUnit(InGameAdUnit& unit);
    static void RemoveInGameAdUnit(InGameAdUnit& unit);
    static const std::vector<InGameAdUnit*>& GetInGameAdUnits();

    // A consent flow may talk to mediation alone; see `PrivacySettings`.
    static void WaitForPrivacySettings(bool lock_privacy_init) {
        PrivacySettings::WaitForPrivacySettings(lock_privacy_init, false);
    }
    static void UnlockPrivacyInit() { PrivacySettings::UnlockPrivacyInit(); }
    static void SetAgeOverKidsProtectionLimit(bool value) { PrivacySettings::SetAgeOverKidsProtectionLimit(value); }
    static void SetDataCollectionConsent(bool value) { PrivacySettings::SetDataCollectionConsent(value); }
    static void SetUserAge(int age) { PrivacySettings::SetUserAge(age); }
    static void PrivacySettingsCollected() { PrivacySettings::PrivacySettingsCollected(); }
    static bool age_over_kids_protection_limit() { return PrivacySettings::age_over_kids_protection_limit; }
    static bool consent_to_collect_data() { return PrivacySettings::consent_to_collect_data; }
    static int user_age() { return PrivacySettings::user_age; }

    // The steps of reading the configuration and of choosing and ending a show.
    static void ReadAppConfig();
    static std::optional<AppConfigAdImpressionRate> GetAdImpressionRate(std::string_view country, int ad_service_id);
    static void AddNoFillAds();
    static bool IsAnyBlockerBlocking();
    /// The candidates for a show at the keyword, in the order in which to try them.
    static std::vector<AdLocation*> SelectLocations(std::string_view keyword);
    /// Reports a keyword that is configured with disabled ads only.
    static void CheckIfLocationIsCorrect(std::string_view keyword);
    static void DisplayError(std::string_view keyword);
    /// Calls the pending callback once with `ad_completed`, and forgets it.
    static void InvokeAdFinishedCallback();
    /// Silences the game while an ad shows.
    static void HandleAudio();

    /// Hands every location to the test network; once per run.
    static void SetupTestAds();
    static std::string GetAdsLog();
    static std::string GetAdsLogForLocation(std::string_view keyword);
};

} // namespace quillora
